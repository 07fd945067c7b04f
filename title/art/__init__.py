"""The title's pictures. The resource builder loads every module here, then asks for `sheets()`."""

from .kit.scene import sheets

__all__ = ["sheets"]
