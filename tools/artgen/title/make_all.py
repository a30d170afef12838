"""Draws every picture of the credits page and the title into content/title; with a
second argument, also writes 3x review previews into that folder."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import credits  # noqa: E402
import emblem  # noqa: E402
import mascot  # noqa: E402

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/title"
    preview = sys.argv[2] if len(sys.argv) > 2 else None
    emblem.main(out, preview)
    mascot.main(out, preview)
    credits.main(out, preview)
