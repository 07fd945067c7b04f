"""The third stage: the cove below the toymaker's house, by moonlight."""
