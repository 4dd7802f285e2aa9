#pragma once

#include <cstdint>
#include <vector>

// A small synthesiser for the game's clips: tones with a few harmonics and an envelope, noise
// and its filters, written into mono float buffers. Loops stay seamless because whatever runs
// past a looping buffer's end is wrapped onto its start, and filters run round a loop twice.
namespace content::audio::synth {

inline constexpr int kRate = 22050;

// Samples in `seconds`, rounded to the nearest.
int Samples(double seconds);
// The frequency of a MIDI note (69 is A4 at 440 Hz).
double Midi(double note);

// Linear rise over `attack`, then an exponential fall with time constant `decay` (0 holds the
// level), and a linear fade over the note's last `release` seconds.
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double release = 0.02;
};

// The second and third harmonics' strengths against the fundamental's 1.
struct Timbre {
  float second = 0.0f;
  float third = 0.0f;
};

struct Tone {
  double start = 0.0;   // seconds
  double length = 0.5;  // seconds, release included
  double freq = 440.0;
  float amp = 0.5f;
  Envelope env;
  Timbre timbre;
  // Vibrato depth (a fraction of the frequency) and rate (Hz).
  double vibrato = 0.0, vibratoRate = 5.0;
};

// The tone alone, from its first sample (its start is not used).
std::vector<float> Render(const Tone& t);
// Adds `sound` into `buf` from sample `at`; with `wrap` what runs past the end goes onto the
// start.
void Place(std::vector<float>& buf, const std::vector<float>& sound, int at, bool wrap);
// Adds `t` to `buf` at its start.
void Add(std::vector<float>& buf, const Tone& t, bool wrap = false);

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  uint32_t state_;
};

std::vector<float> WhiteNoise(int samples, uint32_t seed);

// A two-pole filter (the usual biquad forms).
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  static Biquad LowPass(double freq, double q);
  static Biquad BandPass(double freq, double q);
  static Biquad HighPass(double freq, double q);
};

// Runs `f` over `buf` in place; `loop` runs it round twice so the end flows into the start.
void Filter(std::vector<float>& buf, const Biquad& f, bool loop);

// Scales `buf` so its loudest sample is `peak`.
void Normalize(std::vector<float>& buf, float peak);
// Soft saturation (tanh of `drive` times the sample), back at the peak it had.
void Saturate(std::vector<float>& buf, float drive);
// Adds `b` scaled by `gain` into `a` (sizes may differ; the shorter decides).
void Mix(std::vector<float>& a, const std::vector<float>& b, float gain);

}  // namespace content::audio::synth
