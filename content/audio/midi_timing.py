"""Prints "<spread> <seconds>" for a standard MIDI file: how many ticks apart its
voice tracks end (0 or 1 for a loop that does not stumble) and its playing time
in seconds up to the last track end, following every tempo change.

usage: midi_timing.py <file.mid>
"""
import struct
import sys


def read_varlen(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def scan_track(data, tempos):
    """Returns the track's end tick; records tempo changes into `tempos`."""
    pos, tick, status = 0, 0, 0
    while pos < len(data):
        delta, pos = read_varlen(data, pos)
        tick += delta
        if data[pos] & 0x80:
            status = data[pos]
            pos += 1
        if status == 0xFF:
            kind = data[pos]
            length, pos = read_varlen(data, pos + 1)
            if kind == 0x51:
                tempos[tick] = int.from_bytes(data[pos:pos + 3], 'big')
            pos += length
            if kind == 0x2F:
                break
        elif status in (0xF0, 0xF7):
            length, pos = read_varlen(data, pos)
            pos += length
        else:
            pos += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
    return tick


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    data = open(sys.argv[1], 'rb').read()
    if data[:4] != b'MThd':
        sys.exit('error: %s is not a MIDI file' % sys.argv[1])
    _, track_count, division = struct.unpack('>HHH', data[8:14])
    pos, tempos, ends = 14, {}, []
    for _ in range(track_count):
        if data[pos:pos + 4] != b'MTrk':
            sys.exit('error: %s: damaged track' % sys.argv[1])
        length = struct.unpack('>I', data[pos + 4:pos + 8])[0]
        ends.append(scan_track(data[pos + 8:pos + 8 + length], tempos))
        pos += 8 + length
    voices = ends[1:] if len(ends) > 1 else ends  # abc2midi's first track holds only the tempo
    last, seconds, since, tempo = max(voices), 0.0, 0, 500000
    for at in sorted(t for t in tempos if t <= last):
        seconds += (at - since) / division * tempo / 1e6
        since, tempo = at, tempos[at]
    seconds += (last - since) / division * tempo / 1e6
    print('%d %.1f' % (last - min(voices), seconds))


if __name__ == '__main__':
    main()
