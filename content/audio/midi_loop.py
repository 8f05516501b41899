"""Loop tools for the game's MIDI files.

  midi_loop.py trim <file.mid>    every track's end is moved to the time of the
                                  file's last event (the end of the last bar), so
                                  a looping player starts again right on the beat
                                  (abc2midi leaves a few ticks of silence after it)
  midi_loop.py timing <file.mid>  prints "<spread> <seconds>": how many ticks apart
                                  the voice tracks end (0 for a clean loop) and the
                                  playing time, following every tempo change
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


def write_varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    """One track chunk: its events up to the end marker, the time of its last
    event before the end, its end time and any tempo changes."""

    def __init__(self, data):
        pos, tick, status = 0, 0, 0
        self.tempos, self.last_event, self.end, self.body = {}, 0, None, data
        while pos < len(data):
            event_start = pos
            delta, pos = read_varlen(data, pos)
            tick += delta
            if data[pos] & 0x80:
                status = data[pos]
                pos += 1
            if status == 0xFF:
                kind = data[pos]
                length, pos = read_varlen(data, pos + 1)
                if kind == 0x51:
                    self.tempos[tick] = int.from_bytes(data[pos:pos + 3], 'big')
                pos += length
                if kind == 0x2F:
                    self.end, self.body = tick, data[:event_start]
                    return
            elif status in (0xF0, 0xF7):
                length, pos = read_varlen(data, pos)
                pos += length
            else:
                pos += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
            self.last_event = tick
        raise ValueError('a track has no end marker')

    def ended_at(self, tick):
        return self.body + write_varlen(tick - self.last_event) + b'\xff\x2f\x00'


def read_midi(path):
    data = open(path, 'rb').read()
    if data[:4] != b'MThd':
        raise ValueError('%s is not a MIDI file' % path)
    header_length = struct.unpack('>I', data[4:8])[0]
    _, track_count, division = struct.unpack('>HHH', data[8:14])
    pos, tracks = 8 + header_length, []
    for _ in range(track_count):
        if data[pos:pos + 4] != b'MTrk':
            raise ValueError('%s: damaged track' % path)
        length = struct.unpack('>I', data[pos + 4:pos + 8])[0]
        tracks.append(Track(data[pos + 8:pos + 8 + length]))
        pos += 8 + length
    return data[:8 + header_length], division, tracks


def trim(path):
    header, _, tracks = read_midi(path)
    end = max(track.last_event for track in tracks)
    chunks = [track.ended_at(end) for track in tracks]
    with open(path, 'wb') as out:
        out.write(header)
        for chunk in chunks:
            out.write(b'MTrk' + struct.pack('>I', len(chunk)) + chunk)


def timing(path):
    _, division, tracks = read_midi(path)
    voices = tracks[1:] if len(tracks) > 1 else tracks  # abc2midi's first track holds only the tempo
    ends = [track.end for track in voices]
    tempos = {}
    for track in tracks:
        tempos.update(track.tempos)
    last, seconds, since, tempo = max(ends), 0.0, 0, 500000
    for at in sorted(t for t in tempos if t <= last):
        seconds += (at - since) / division * tempo / 1e6
        since, tempo = at, tempos[at]
    seconds += (last - since) / division * tempo / 1e6
    print('%d %.1f' % (last - min(ends), seconds))


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ('trim', 'timing'):
        sys.exit(__doc__)
    try:
        (trim if sys.argv[1] == 'trim' else timing)(sys.argv[2])
    except (ValueError, IndexError, OSError) as error:
        sys.exit('error: %s: %s' % (sys.argv[2], error))


if __name__ == '__main__':
    main()
