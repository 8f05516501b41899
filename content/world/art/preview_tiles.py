import sys
sys.path.insert(0, '.')
import importlib
from canvas import scaled
mod = importlib.import_module(sys.argv[1])
ts = mod.build()
scaled(ts.image(), 4).save(sys.argv[2])
print(len(ts.tiles))
