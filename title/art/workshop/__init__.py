"""The first stage: the toymaker's workshop in the late afternoon."""
