"""The coastal meadow's colours: palette lines 1..3 of zone 0 and the names of the
indices its art is drawn with."""

# Palette lines 1..3 of the zone (line 0 belongs to the hero and common objects).
# Line 1: ground. Line 2: sky, clouds, sea (colours 8..11 cycle), far islands.
# Line 3: water, wood, near hills and cliffs of the background.
# Line 1 also holds the rings' gold at 6, 13, 15 and 12 (RING_GOLD), which every zone
# keeps at those indices; line 2 holds the log bridge's browns at 12 and 13.
LINE1 = [(0, 0, 0), (0, 2, 1), (1, 3, 1), (2, 5, 1), (3, 6, 1), (5, 7, 2),
         (2, 1, 0), (4, 4, 4), (6, 6, 5), (6, 4, 2), (4, 2, 1),
         (2, 2, 3), (7, 6, 3), (5, 3, 1), (7, 1, 1), (7, 6, 1)]
LINE2 = [(0, 1, 4), (0, 1, 4), (0, 2, 5), (1, 3, 6), (2, 4, 7), (4, 5, 7), (6, 6, 7), (7, 7, 7),
         (3, 4, 5), (3, 4, 7), (4, 5, 7), (5, 6, 7), (2, 1, 0), (5, 3, 1), (1, 2, 4), (2, 3, 5)]
RING_GOLD = {6: (2, 1, 0), 13: (5, 3, 1), 15: (7, 6, 1), 12: (7, 6, 3)}  # outline, shadow, gold, light
assert all(LINE1[i] == c for i, c in RING_GOLD.items())
LINE3 = [(0, 0, 0), (0, 2, 5), (1, 3, 6), (2, 5, 7), (5, 7, 7), (7, 7, 7),
         (2, 1, 0), (4, 2, 1), (6, 4, 2),
         (1, 3, 2), (2, 4, 2), (3, 5, 3), (5, 6, 3), (3, 3, 3), (1, 3, 6), (2, 4, 7)]

# Ground (line 1)
G0, G1, G2, G3, G4 = 17, 18, 19, 20, 21
S0, S1, S2, S3, S4 = 22, 26, 29, 25, 28
R1, R2, R3 = 27, 23, 24
FR, FY = 30, 31
# Background (line 2)
K1, K2, K3, K4, CL1, CL2, CL3 = 33, 34, 35, 36, 37, 38, 39
SEA_C = (40, 41, 42, 43)
SEA_D, SEA_M, I1, I2 = K2, K3, 46, 47   # the sea's deep and mid blues are the sky's
# Water, wood, near hills (line 3)
W1, W2, W3, W4, W5 = 49, 50, 51, 52, 53
D0, D1, D2 = 54, 55, 56
H1, H2, H3, H4, C1 = 57, 58, 59, 60, 61
K3_3, K4_3 = 62, 63   # the horizon sky again on line 3, behind the near hills
SKY_ON_3 = {K3: K3_3, K4: K4_3}


def palette():
    """The 64 indices of the block images: line 0 shown as greys (not used by blocks)."""
    line0 = [(i // 2, i // 2, i // 2) for i in range(16)]
    return line0 + LINE1 + LINE2 + LINE3
