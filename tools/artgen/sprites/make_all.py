"""Draws the hero's sheet (content/player), the common objects' and the first zone's
objects' sheets (content/art); with an argument, also the 3x review sheets into that
folder.

    python3 tools/artgen/sprites/make_all.py [docs/sprites]"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common_objects  # noqa: E402
import hero  # noqa: E402
import zone_objects  # noqa: E402

if __name__ == "__main__":
    hero.main(os.path.join(hero.ROOT, "content", "player"), sys.argv[1] if len(sys.argv) > 1 else None)
    common_objects.main(os.path.join(hero.ROOT, "content", "art"))
    zone_objects.main(os.path.join(hero.ROOT, "content", "art"), sys.argv[1] if len(sys.argv) > 1 else None)
