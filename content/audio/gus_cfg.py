"""Rewrites a timidity patch-set index (freepats) into the GUS default.cfg form
that Allegro's DIGMID driver and pat2dat read.

Differences handled: programs are numbered 1-128 instead of 0-127; the `dir`
line is not understood, so every patch path is written relative to the folder
of the output file (links to the patch folders are made there); drum notes go
in a 129-256 multipatch block keyed by note number; timidity options after the
file name (amp=, pan=) are dropped.

usage: gus_cfg.py <timidity.cfg> <out-folder>
"""
import os
import sys


def parse(cfg_path):
    base = os.path.dirname(cfg_path)
    tones, drums, section = {}, {}, None
    with open(cfg_path) as cfg:
        for raw in cfg:
            words = raw.split('#', 1)[0].split()
            if not words:
                continue
            if words[0] == 'dir':
                base = words[1]
            elif words[0] == 'bank':
                section = tones if words[1] == '0' else None
            elif words[0] == 'drumset':
                section = drums if words[1] == '0' else None
            elif words[0].isdigit() and section is not None and len(words) > 1:
                section[int(words[0])] = words[1]
    return base, tones, drums


def link_patch_folders(base, out_dir, names):
    for folder in sorted({n.split('/')[0] for n in names if '/' in n}):
        link = os.path.join(out_dir, folder)
        if not os.path.lexists(link):
            os.symlink(os.path.join(base, folder), link)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cfg_path, out_dir = sys.argv[1], sys.argv[2]
    base, tones, drums = parse(cfg_path)
    if not tones or not drums:
        sys.exit('error: %s lists no bank 0 programs or no drumset 0' % cfg_path)
    os.makedirs(out_dir, exist_ok=True)
    link_patch_folders(base, out_dir, list(tones.values()) + list(drums.values()))
    lines = ['# General MIDI programs, numbered from 1']
    lines += ['%d %s' % (program + 1, name) for program, name in sorted(tones.items())]
    lines += ['', '# Drum kit: patch 129 + note, keyed by note number',
              '129-256 begin_multipatch default blank']
    lines += ['%d %s' % (note, name) for note, name in sorted(drums.items())]
    lines += ['end_multipatch', '']
    with open(os.path.join(out_dir, 'default.cfg'), 'w') as out:
        out.write('\n'.join(lines))


if __name__ == '__main__':
    main()
