"""The second stage: the toy loft at dusk."""
