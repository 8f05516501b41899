"""The world's colours: cold blues and greys for snow and stone,
warm ochres and wood for the village, one accent red. Light comes from
the upper left, so every ramp runs highlight -> base -> shade -> deep."""

MAGENTA = (255, 0, 255)
OUTLINE = (22, 20, 34)

# the shared ramps, dark to light (see shared_palette below)
ICE = [(38, 44, 70), (58, 72, 108), (88, 108, 150), (132, 156, 196), (186, 206, 232), (236, 244, 252)]
GREY = [(52, 52, 60), (84, 84, 94), (120, 120, 130), (164, 164, 172), (206, 206, 212)]
OCHRE = [(60, 38, 24), (98, 64, 36), (146, 98, 50), (196, 146, 72), (230, 196, 120), (246, 228, 176)]
GREEN = [(34, 70, 40), (58, 118, 56), (104, 170, 78), (170, 214, 120)]
RED = [(96, 18, 22), (168, 32, 34), (226, 70, 56)]
PURPLE = [(56, 34, 80), (96, 62, 128), (150, 112, 180)]
GOLDS = [(146, 98, 50), (176, 132, 30), (232, 196, 64), (252, 240, 150)]

# the painters' ramps, light to dark
WHITE = ICE[5]
SNOW = [ICE[5], ICE[5], ICE[4], ICE[3]]
STONE = [GREY[3], GREY[2], GREY[1], GREY[0]]
NIGHT = [ICE[3], ICE[2], ICE[1], ICE[0]]
GRASS = [GREEN[3], GREEN[2], GREEN[1], GREEN[0]]
EARTH = [OCHRE[3], OCHRE[2], OCHRE[1], OCHRE[0]]
WOOD = [OCHRE[3], OCHRE[2], OCHRE[1], OCHRE[0]]
ROOF = [RED[2], RED[1], RED[0], OUTLINE]
GOLD = [GOLDS[3], GOLDS[2], GOLDS[1]]
LAMP = GOLDS[3]
CRIMSON = [RED[2], RED[1], RED[0]]
ROYAL = [ICE[3], ICE[2], ICE[1]]
EMERALD = [GREEN[2], GREEN[1], GREEN[0]]
VIOLET = [PURPLE[2], PURPLE[1], PURPLE[0]]
SKIN = [OCHRE[5], OCHRE[4], OCHRE[3]]
DARKSKIN = [OCHRE[3], OCHRE[2], OCHRE[1]]
HAIR_BROWN = [OCHRE[2], OCHRE[1], OCHRE[0]]
HAIR_WHITE = [ICE[5], GREY[4], GREY[3]]
CRYSTAL = [ICE[5], ICE[4], ICE[3], ICE[2]]
AMETHYST = [PURPLE[2], PURPLE[1], PURPLE[0]]
CAVE = [GREY[3], GREY[2], GREY[1], GREY[0], OUTLINE]
WATER = [ICE[4], ICE[2], ICE[1], ICE[0]]

def shared_palette():
    """The game's one shared palette (31 colours and the mask), kept with
    the tables' pictures; every world picture is snapped to it on saving."""
    import importlib.util
    import os
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                        "..", "..", "tables", "art", "palette.py")
    spec = importlib.util.spec_from_file_location("shared_palette", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return sorted(module.all_colours()) + [MAGENTA]
