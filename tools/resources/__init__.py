"""Turns the sources in assets/ and title/ into the files that the game loads."""
