/*
 * Synthesises every sound as a buffer of float samples by adding voices into silence. Each clip
 * builder allocates a Buffer, mixes Tone or Whoosh voices in at their start times and finishes
 * with Normalise, so voice gains matter only relative to each other within one clip. Clip picks a
 * builder by key, while MusicLoop layers its own pad oscillators under Tone notes. Nothing is
 * random or remembered between calls, so a key gives the same samples each time.
 */
#include "frontend/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace drift {

namespace {

constexpr float kTau = 6.2831853f;

// Equal temperament: 12 semitones double the frequency, so Note(12) is 880 Hz and Note(-12) is 220
// Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f); }

// Attack, then exponential decay; the last few milliseconds ramp to zero so clips never end in a click.
float Envelope(float t, float length, float attack, float decay) {
    if (t < 0 || t >= length) return 0;
    // The attack is a linear rise, and a zero attack starts at full level instead of dividing by
    // zero. `decay` is a time constant that must not be zero: after that many seconds the level is
    // down to about 37%.
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float tail = std::min(1.0f, (length - t) / 0.006f);
    return a * std::exp(-t / decay) * tail;
}

std::vector<float> Buffer(float seconds) { return std::vector<float>(size_t(seconds * ClipSynth::kRate), 0.0f); }

// A bell-ish tone: a sine with a quieter octave and fifth, starting at `start` seconds.
void Tone(std::vector<float>& out, float start, float freq, float length, float gain, float decay, float attack = 0.004f,
          float glide = 0) {
    // Voices are added to what the buffer already holds, so they may overlap. One that runs past
    // the buffer is cut there and loses its fade, so start plus length should fit.
    const float rate = float(ClipSynth::kRate);
    size_t from = size_t(start * rate);
    float phase = 0;
    for (size_t i = from; i < out.size(); ++i) {
        float t = float(i - from) / rate;
        if (t >= length) break;
        float f = freq * (1 + glide * t / length);
        // The phase is accumulated because the frequency can change per sample; computing it from
        // t alone would bend the glide wrongly. A glide of -0.3 on 1900 Hz ends near 1330 Hz.
        phase += kTau * f / rate;
        float s = std::sin(phase) + 0.3f * std::sin(phase * 2) + 0.12f * std::sin(phase * 3);
        // 1.42 is the sum of the three partials' weights (1 + 0.3 + 0.12), which keeps the mix
        // within -1..1 before the gain.
        out[i] += gain * s / 1.42f * Envelope(t, length, attack, decay);
    }
}

// Noise swept through a one-pole low-pass whose cutoff rises: a whoosh.
void Whoosh(std::vector<float>& out, float start, float length, float gain) {
    const float rate = float(ClipSynth::kRate);
    // The fixed seed makes the noise identical on every call; the generator relies on unsigned
    // wraparound.
    uint32_t seed = 12345;
    float low = 0;
    size_t from = size_t(start * rate);
    for (size_t i = from; i < out.size(); ++i) {
        float t = float(i - from) / rate;
        if (t >= length) break;
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0..2, shifted to -1..1.
        float n = float(seed >> 8) / float(1 << 23) - 1.0f;
        float k = 0.02f + 0.25f * (t / length);
        low += (n - low) * k;
        // Half a sine period over the length, squared below, so the noise starts and ends at zero
        // with no edge.
        float env = std::sin(kTau * 0.5f * t / length);
        out[i] += gain * low * env * env;
    }
}

void Normalise(std::vector<float>& v, float peak) {
    float m = 0;
    for (float s : v) m = std::max(m, std::fabs(s));
    // A silent buffer is left alone, as there is no peak to divide by. Otherwise a measured peak
    // of 2 with a target of 0.5 scales each sample by 0.25.
    if (m <= 0) return;
    for (float& s : v) s *= peak / m;
}

std::vector<float> Click() {
    auto v = Buffer(0.06f);
    Tone(v, 0, 1900, 0.06f, 1, 0.012f, 0.0008f, -0.3f);
    Normalise(v, 0.5f);
    return v;
}

std::vector<float> Close() {
    auto v = Buffer(0.14f);
    Tone(v, 0, Note(19), 0.07f, 1, 0.025f, 0.001f);
    Tone(v, 0.05f, Note(12), 0.09f, 0.9f, 0.03f, 0.001f);
    Normalise(v, 0.42f);
    return v;
}

std::vector<float> Confirm() {
    auto v = Buffer(0.45f);
    Tone(v, 0, Note(15), 0.25f, 1, 0.08f);
    Tone(v, 0.09f, Note(22), 0.36f, 1, 0.12f);
    Normalise(v, 0.55f);
    return v;
}

std::vector<float> Upgrade() {
    auto v = Buffer(0.7f);
    const int notes[] = {12, 16, 19, 24};
    for (int i = 0; i < 4; ++i) Tone(v, 0.07f * float(i), Note(notes[i]), 0.5f, 0.9f, 0.12f);
    // Lands one 0.07 s step after the fourth note, as a quiet sparkle an octave above it.
    Tone(v, 0.28f, Note(36), 0.4f, 0.25f, 0.1f);
    Normalise(v, 0.6f);
    return v;
}

std::vector<float> Milestone() {
    auto v = Buffer(1.3f);
    const int notes[] = {7, 11, 14, 19, 23, 26};
    for (int i = 0; i < 6; ++i) Tone(v, 0.06f * float(i), Note(notes[i]), 1.0f, 0.8f, 0.3f);
    // Alternates between 31 and 35 semitones, five short notes from 0.4 s to 0.72 s, over the
    // still ringing chord.
    for (int i = 0; i < 5; ++i) Tone(v, 0.4f + 0.08f * float(i), Note(31 + (i % 2) * 4), 0.3f, 0.18f, 0.06f);
    Normalise(v, 0.6f);
    return v;
}

std::vector<float> Radar() {
    auto v = Buffer(1.4f);
    Tone(v, 0, 1250, 1.0f, 1, 0.22f, 0.003f);
    Tone(v, 0.32f, 1250, 0.9f, 0.35f, 0.2f, 0.003f);  // its echo
    Tone(v, 0.64f, 1250, 0.7f, 0.12f, 0.18f, 0.003f);
    Normalise(v, 0.5f);
    return v;
}

std::vector<float> BoxOpen() {
    auto v = Buffer(0.95f);
    Whoosh(v, 0, 0.45f, 1.2f);
    Tone(v, 0.35f, Note(19), 0.55f, 0.7f, 0.18f);
    Tone(v, 0.42f, Note(26), 0.5f, 0.6f, 0.18f);
    Tone(v, 0.5f, Note(31), 0.45f, 0.5f, 0.16f);
    Normalise(v, 0.6f);
    return v;
}

}  // namespace

const std::vector<std::string>& ClipSynth::Keys() {
    // Must list the same keys that Clip compares against; a new sound needs an entry in both.
    static const std::vector<std::string> keys = {"Click", "Close", "Confirm", "Upgrade", "Milestone", "Radar", "BoxOpen"};
    return keys;
}

std::vector<float> ClipSynth::Clip(const std::string& key) {
    if (key == "Click") return Click();
    if (key == "Close") return Close();
    if (key == "Confirm") return Confirm();
    if (key == "Upgrade") return Upgrade();
    if (key == "Milestone") return Milestone();
    if (key == "Radar") return Radar();
    if (key == "BoxOpen") return BoxOpen();
    return {};
}

std::vector<float> ClipSynth::MusicLoop() {
    // Am - F - C - G, four seconds each; pads of detuned soft triangles with slow swells, a pluck
    // arpeggio on top. Every voice ends inside the loop, so the loop's end meets its start.
    const float bar = 4.0f;
    const int chords[4][3] = {{-12, -9, -5}, {-16, -12, -9}, {-21, -17, -14}, {-14, -10, -7}};
    const float length = bar * 4;
    auto v = Buffer(length);
    const float rate = float(kRate);
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 3; ++k) {
            // The table is in semitones from A4 and the pad plays an octave lower: the first
            // entry, -12, becomes -24, which is 110 Hz.
            float f = Note(chords[c][k] - 12);
            float start = bar * float(c);
            size_t from = size_t(start * rate), to = size_t((start + bar) * rate);
            float p1 = 0, p2 = 0;
            for (size_t i = from; i < to && i < v.size(); ++i) {
                float t = float(i - from) / rate;
                // The two oscillators sit 0.2% either side of the note; at 110 Hz they beat
                // slowly, about 0.44 times a second.
                p1 += kTau * f * 0.998f / rate;
                p2 += kTau * f * 1.002f / rate;
                // The arcsine of a sine is a triangle wave, scaled by 2/pi to -1..1.
                auto tri = [](float p) { return 2.0f / 3.1415927f * std::asin(std::sin(p)); };
                // Zero at both ends of the bar, which hides the chord change and the loop point.
                float swell = std::sin(3.1415927f * t / bar);
                v[i] += 0.16f * (tri(p1) + tri(p2)) * swell * swell;
            }
        }
    const int arp[4][4] = {{0, 3, 7, 12}, {-4, 0, 3, 8}, {-9, -5, -2, 3}, {-2, 2, 5, 10}};
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s < 8; ++s) {
            // Steps through the row as 0, 3, 2, 1, then again an octave up: the first bar plays 0,
            // 12, 7, 3, 12, 24, 19, 15.
            int n = arp[c][(s * 3) % 4] + (s >= 4 ? 12 : 0);
            float start = bar * float(c) + 0.5f * float(s);
            // At 0.48 s each note ends before the next one 0.5 s later; the last ends at 15.98 s
            // of 16.
            Tone(v, start, Note(n), 0.48f, 0.07f, 0.22f, 0.01f);
        }
    Normalise(v, 0.35f);
    return v;
}

}  // namespace drift
