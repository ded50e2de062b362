#!/usr/bin/env python3
"""Synthesises the game's sound effects and background music into assets/audio/.

Standard library only and seeded, so every run writes byte-identical files.
Effects: 16-bit mono 44.1 kHz, peak about -3 dBFS, faded in and out so they never click.
Music: 16-bit mono 22.05 kHz, a loop whose note tails wrap around its end, so it repeats
without a seam; peak about -6 dBFS so it sits under the effects.

Usage: python3 tools/make_sounds.py [output_dir]
"""
import math
import os
import random
import struct
import sys
import wave

SR = 44100
MUSIC_SR = 22050
TWO_PI = 2.0 * math.pi
SEED = 20240517


def note_hz(name):
    """'C5', 'F#4', 'Bb3' -> frequency in Hz (A4 = 440)."""
    steps = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest[0] == '#':
        n += 1
        rest = rest[1:]
    elif rest[0] == 'b':
        n -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((n + 12 * (octave - 4)) / 12.0)


def buf(seconds, sr=SR):
    return [0.0] * int(seconds * sr)


def mix(dst, src, start, gain=1.0, wrap=False):
    """Adds src into dst from sample index start; wrap=True folds the tail onto the start."""
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain


def env_ad(t, attack, decay_rate):
    """Short linear attack then exponential decay."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) * decay_rate)


def tone(freq, seconds, partials, decay, attack=0.004, sr=SR, glide=None):
    """Sum of partials [(ratio, amp, extra_decay)] with an attack/decay envelope.
    glide: optional (end_freq) for an exponential pitch sweep over the note."""
    out = []
    phases = [0.0] * len(partials)
    n = int(seconds * sr)
    release = 0.006 * sr
    for i in range(n):
        t = i / sr
        f = freq
        if glide:
            f = freq * (glide / freq) ** (t / seconds)
        e = env_ad(t, attack, decay)
        v = 0.0
        for k, (ratio, amp, extra) in enumerate(partials):
            phases[k] += TWO_PI * f * ratio / sr
            v += amp * math.sin(phases[k]) * (math.exp(-t * extra) if extra else 1.0)
        out.append(v * e * min(1.0, (n - i) / release))
    return out


def noise(seconds, rng, sr=SR):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * sr))]


def lowpass(x, cutoff_at, sr=SR):
    """One-pole low-pass; cutoff_at(i) gives the cutoff in Hz for sample i."""
    y = 0.0
    out = []
    for i, v in enumerate(x):
        a = 1.0 - math.exp(-TWO_PI * cutoff_at(i) / sr)
        y += a * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff, sr=SR):
    lp = lowpass(x, lambda i: cutoff, sr)
    return [a - b for a, b in zip(x, lp)]


def shape(x, env):
    n = len(x)
    return [v * env(i / n) for i, v in enumerate(x)]


def fade(x, fade_in, fade_out, sr=SR):
    n = len(x)
    fi = max(1, int(fade_in * sr))
    fo = max(1, int(fade_out * sr))
    for i in range(min(fi, n)):
        x[i] *= i / fi
    for i in range(min(fo, n)):
        x[n - 1 - i] *= i / fo
    return x


def normalise(x, peak_db):
    peak = max(abs(v) for v in x) or 1.0
    k = 10.0 ** (peak_db / 20.0) / peak
    return [v * k for v in x]


def write_wav(path, x, sr):
    ints = [max(-32767, min(32767, int(round(v * 32767.0)))) for v in x]
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(struct.pack('<%dh' % len(ints), *ints))


def finish(x, fade_out=0.03):
    return normalise(fade(x, 0.002, fade_out), -3.0)


# Voices -------------------------------------------------------------------------------------

MARIMBA = [(1.0, 1.0, 0.0), (3.93, 0.22, 14.0), (9.9, 0.05, 40.0)]
BELL = [(1.0, 1.0, 0.0), (2.76, 0.35, 5.0), (5.4, 0.18, 9.0), (8.93, 0.08, 16.0)]
SOFT_SQUARE = [(1.0, 1.0, 0.0), (3.0, 0.28, 2.0), (5.0, 0.12, 4.0), (7.0, 0.05, 6.0)]


def marimba(name, seconds=0.7, sr=SR, decay=6.0):
    return tone(note_hz(name), seconds, MARIMBA, decay, sr=sr)


def bell(name, seconds=0.9, decay=4.5):
    return tone(note_hz(name), seconds, BELL, decay, attack=0.002)


# Effects ------------------------------------------------------------------------------------

def sfx_button(rng):
    """A short rounded pop for every tap."""
    body = tone(1250.0, 0.09, [(1.0, 1.0, 0.0), (2.0, 0.25, 30.0)], 45.0, attack=0.001, glide=620.0)
    click = highpass(noise(0.09, rng), 2500.0)
    click = [v * math.exp(-i / SR * 260.0) * 0.35 for i, v in enumerate(click)]
    return finish([a + b for a, b in zip(body, click)], 0.02)


def sfx_win(rng):
    """Level won: a rising marimba arpeggio landing on a bright chord with sparkles."""
    out = buf(1.2)
    for k, n in enumerate(['C5', 'E5', 'G5', 'C6']):
        mix(out, marimba(n, 0.6, decay=7.0), int(k * 0.075 * SR), 0.8)
    for n in ['C6', 'E6', 'G6']:
        mix(out, bell(n, 0.9, 4.0), int(0.33 * SR), 0.35)
    for k in range(6):
        f = 2600.0 + rng.uniform(0, 1800)
        mix(out, tone(f, 0.15, [(1.0, 1.0, 0.0)], 30.0, attack=0.002), int((0.4 + k * 0.09) * SR), 0.12)
    return finish(out, 0.15)


def sfx_out_level(rng):
    """The level slides away: a soft airy whoosh that opens then closes."""
    n = noise(0.6, rng)
    total = len(n)
    swept = lowpass(n, lambda i: 300.0 + 3200.0 * math.sin(math.pi * i / total) ** 2)
    swept = lowpass(swept, lambda i: 5000.0)
    out = shape(swept, lambda p: math.sin(math.pi * p) ** 1.5)
    return finish(out, 0.05)


def sfx_achieved(rng):
    """An achievement: two-note fanfare over a held shimmer."""
    out = buf(1.0)
    mix(out, tone(note_hz('G5'), 0.25, SOFT_SQUARE, 8.0, attack=0.006), 0, 0.55)
    mix(out, tone(note_hz('C6'), 0.75, SOFT_SQUARE, 3.5, attack=0.006), int(0.14 * SR), 0.6)
    for n in ['E6', 'G6', 'C7']:
        mix(out, bell(n, 0.8, 4.0), int(0.16 * SR), 0.22)
    return finish(out, 0.12)


def sfx_next(rng):
    """Next level: a quick upward glide and a bright blip."""
    out = buf(0.36)
    mix(out, tone(520.0, 0.16, [(1.0, 1.0, 0.0), (2.0, 0.3, 6.0)], 10.0, attack=0.004, glide=1040.0), 0, 0.7)
    mix(out, marimba('C6', 0.22, decay=14.0), int(0.12 * SR), 0.7)
    return finish(out, 0.05)


def sfx_items(rng):
    """A searched item found: a two-chime ding."""
    out = buf(0.5)
    mix(out, bell('E6', 0.45, 7.0), 0, 0.7)
    mix(out, bell('B6', 0.4, 7.5), int(0.08 * SR), 0.6)
    return finish(out, 0.08)


def sfx_drag_wrong(rng):
    """A wrong drop: a soft, low two-step bonk."""
    out = buf(0.42)
    mix(out, tone(330.0, 0.18, SOFT_SQUARE, 12.0, attack=0.004, glide=300.0), 0, 0.7)
    mix(out, tone(233.0, 0.26, SOFT_SQUARE, 9.0, attack=0.004, glide=196.0), int(0.14 * SR), 0.8)
    out = lowpass(out, lambda i: 2200.0)
    return finish(out, 0.05)


def sfx_key_slide(rng):
    """A key piece slides away: a short scrape and a small click."""
    n = noise(0.34, rng)
    total = len(n)
    scrape = lowpass(n, lambda i: 900.0 + 2600.0 * i / total)
    scrape = highpass(scrape, 400.0)
    scrape = shape(scrape, lambda p: (p / 0.15 if p < 0.15 else 1.0) * (1.0 - p) ** 1.2)
    out = buf(0.34)
    mix(out, scrape, 0, 0.8)
    mix(out, tone(1800.0, 0.05, [(1.0, 1.0, 0.0), (2.6, 0.4, 40.0)], 70.0, attack=0.001), int(0.27 * SR), 0.5)
    return finish(out, 0.02)


# Music --------------------------------------------------------------------------------------

BPM = 100.0
BEAT = 60.0 / BPM
CHORDS = [  # (bass root, pad tones, arpeggio tones)
    ('C3', ['C4', 'E4', 'G4'], ['C5', 'E5', 'G5', 'C6']),
    ('A2', ['A3', 'C4', 'E4'], ['A4', 'C5', 'E5', 'A5']),
    ('F2', ['F3', 'A3', 'C4'], ['F4', 'A4', 'C5', 'F5']),
    ('G2', ['G3', 'B3', 'D4'], ['G4', 'B4', 'D5', 'G5']),
    ('C3', ['C4', 'E4', 'G4'], ['C5', 'E5', 'G5', 'C6']),
    ('A2', ['A3', 'C4', 'E4'], ['A4', 'C5', 'E5', 'A5']),
    ('D3', ['D4', 'F4', 'A4'], ['D5', 'F5', 'A5', 'D6']),
    ('G2', ['G3', 'B3', 'F4'], ['G4', 'B4', 'D5', 'F5']),
]
ARP = [0, 1, 2, 3, 2, 1, 2, 1]  # eighth notes over one bar
MELODY = {  # (bar, eighth) -> note; a sparse tune on top
    (0, 0): 'G5', (0, 4): 'E5', (1, 0): 'A5', (1, 4): 'C6', (2, 2): 'A5', (2, 6): 'F5',
    (3, 0): 'D6', (3, 4): 'B5', (4, 0): 'G5', (4, 4): 'C6', (5, 2): 'E6', (5, 6): 'C6',
    (6, 0): 'D6', (6, 4): 'A5', (7, 0): 'B5', (7, 4): 'G5',
}


def pad_note(freq, seconds, sr):
    out = []
    p1 = p2 = p3 = 0.0
    n = int(seconds * sr)
    for i in range(n):
        t = i / sr
        a = min(1.0, t / 0.5) * min(1.0, (seconds - t) / 0.9)
        p1 += TWO_PI * freq * 1.0015 / sr
        p2 += TWO_PI * freq * 0.9985 / sr
        p3 += TWO_PI * freq * 2.0 / sr
        out.append(a * (math.sin(p1) + math.sin(p2) + 0.18 * math.sin(p3)))
    return out


def music(rng):
    sr = MUSIC_SR
    bar = 4 * BEAT
    length = int(round(len(CHORDS) * bar * sr))
    out = [0.0] * length
    eighth = BEAT / 2.0
    for b, (root, pad, arp) in enumerate(CHORDS):
        t0 = b * bar
        for tone_name in pad:
            mix(out, pad_note(note_hz(tone_name), bar + 0.9, sr), int(t0 * sr), 0.05, wrap=True)
        for beat in (0, 2):
            bass = tone(note_hz(root), 1.2, [(1.0, 1.0, 0.0), (2.0, 0.3, 3.0)], 2.6, attack=0.01, sr=sr)
            mix(out, bass, int((t0 + beat * BEAT) * sr), 0.34, wrap=True)
        for k, idx in enumerate(ARP):
            vel = 0.22 if k % 2 == 0 else 0.16
            vel *= 1.0 + rng.uniform(-0.08, 0.08)
            mix(out, marimba(arp[idx], 0.8, sr=sr, decay=5.5), int((t0 + k * eighth) * sr), vel, wrap=True)
            m = MELODY.get((b, k))
            if m:
                mix(out, tone(note_hz(m), 1.1, MARIMBA, 3.2, sr=sr), int((t0 + k * eighth) * sr), 0.3, wrap=True)
    # gentle top roll-off keeps the marimba from sounding harsh at low playback volume
    # the filter first runs over the loop's tail so its state at the start matches the end
    settled = lowpass(out[-2000:] + out, lambda i: 4200.0, sr)[2000:]
    return normalise(settled, -6.0)


def sfx_stroke_fail(rng):
    """A stroke that solved nothing: a short soft downward blip."""
    out = buf(0.22)
    mix(out, tone(440.0, 0.2, SOFT_SQUARE, 14.0, attack=0.003, glide=290.0), 0, 0.7)
    out = lowpass(out, lambda i: 1800.0)
    return finish(out, 0.04)


def sfx_tap_wrong(rng):
    """A wrong tap or an out-of-order ring: a muted wooden knock."""
    out = buf(0.16)
    mix(out, tone(196.0, 0.15, MARIMBA, 22.0, attack=0.002), 0, 0.8)
    mix(out, tone(185.0, 0.12, MARIMBA, 26.0, attack=0.002), int(0.05 * SR), 0.5)
    return finish(out, 0.03)


def sfx_rub(rng):
    """Rubbing, looped while the finger rubs: a soft band of brushed noise without a seam."""
    n = noise(0.5, rng)
    soft = highpass(lowpass(n, lambda i: 1600.0), 300.0)
    settled = lowpass(soft[-2000:] + soft, lambda i: 2400.0)[2000:]
    return normalise(settled, -9.0)


def sfx_pick(rng):
    """An item picked up: a light rising pluck."""
    out = tone(660.0, 0.12, MARIMBA, 20.0, attack=0.002, glide=880.0)
    return finish(out, 0.03)


def sfx_drop(rng):
    """An item put down: a light falling pluck."""
    out = tone(700.0, 0.14, MARIMBA, 18.0, attack=0.002, glide=520.0)
    return finish(out, 0.03)


def sfx_swipe(rng):
    """A cutting swipe: a quick bright swish."""
    n = noise(0.2, rng)
    total = len(n)
    swept = highpass(lowpass(n, lambda i: 1500.0 + 5000.0 * i / total), 800.0)
    out = shape(swept, lambda p: math.sin(math.pi * p) ** 2)
    return finish(out, 0.03)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'assets', 'audio')
    os.makedirs(out_dir, exist_ok=True)
    for name, fn in SOUNDS:
        rng = random.Random('%d:%s' % (SEED, name))
        x = fn(rng)
        write_wav(os.path.join(out_dir, name), x, SR)
        print('%-16s %.2f s' % (name, len(x) / SR))
    rng = random.Random('%d:music' % SEED)
    x = music(rng)
    write_wav(os.path.join(out_dir, 'music_bg.wav'), x, MUSIC_SR)
    print('%-16s %.2f s' % ('music_bg.wav', len(x) / MUSIC_SR))


if __name__ == '__main__':
    main()
