#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::audio::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// How often the oscillator is pulled back onto the unit circle, and how often a vibrato
// retunes it, in samples.
constexpr int kRenormalise = 512;
constexpr int kRetune = 32;
}  // namespace

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

std::vector<float> Render(const Tone& t) {
  if (t.freq <= 0.0 || t.length <= 0.0) return {};
  const int length = Samples(t.length);
  // Rotating unit vectors: (c, s) = (cos, sin) of the phase, each turned a fixed step a
  // sample, so a tone costs a few multiplications a sample and the second and third harmonics
  // follow from it. Eight of them take every eighth sample, so the steps do not wait on each
  // other; every block they restart from the exact phase (and a vibrato retunes them), so no
  // error builds up.
  constexpr int kLanes = 8;
  std::vector<float> out(static_cast<size_t>((length + kLanes - 1) / kLanes * kLanes));
  const double fall = t.env.decay > 0.0 ? std::exp(-1.0 / (t.env.decay * kRate)) : 1.0;
  const float h2 = 2.0f * t.timbre.second, h3 = t.timbre.third;
  float c[kLanes], s[kLanes], level[kLanes];
  const float fallStep = static_cast<float>(std::pow(fall, kLanes));
  double phase = 0.0;  // of the block's first sample, in radians
  const int block = (t.vibrato != 0.0 ? kRetune : kRenormalise) * kLanes;
  for (int from = 0; from < length; from += block) {
    double f = t.freq;
    if (t.vibrato != 0.0) f *= 1.0 + t.vibrato * std::sin(kTwoPi * t.vibratoRate * from / kRate);
    const double w = kTwoPi * f / kRate;
    for (int k = 0; k < kLanes; ++k) {
      c[k] = static_cast<float>(std::cos(phase + k * w));
      s[k] = static_cast<float>(std::sin(phase + k * w));
      level[k] = static_cast<float>(t.amp * std::pow(fall, from + k));
    }
    const float cw = static_cast<float>(std::cos(kLanes * w));
    const float sw = static_cast<float>(std::sin(kLanes * w));
    const int to = std::min(static_cast<int>(out.size()), from + block);
    for (int i = from; i < to; i += kLanes) {
      float* o = &out[static_cast<size_t>(i)];
      for (int k = 0; k < kLanes; ++k) {
        const float sk = s[k], ck = c[k];
        o[k] = level[k] * (sk + h2 * sk * ck + h3 * sk * (3.0f - 4.0f * sk * sk));
        level[k] *= fallStep;
        s[k] = sk * cw + ck * sw;
        c[k] = ck * cw - sk * sw;
      }
    }
    phase = std::fmod(phase + (to - from) * w, kTwoPi);
  }
  // The attack's rise and the release's fade, over the ends only.
  const int attack = std::clamp(static_cast<int>(t.env.attack * kRate), 1, length);
  const int release = std::clamp(static_cast<int>(t.env.release * kRate), 1, length);
  for (int i = 0; i < attack; ++i) out[static_cast<size_t>(i)] *= static_cast<float>(i) / attack;
  for (int i = length - release; i < length; ++i) {
    out[static_cast<size_t>(i)] *= static_cast<float>(length - i) / release;
  }
  out.resize(static_cast<size_t>(length));
  return out;
}

void Place(std::vector<float>& buf, const std::vector<float>& sound, int at, bool wrap) {
  const size_t size = buf.size();
  if (size == 0 || at < 0) return;
  size_t to = static_cast<size_t>(at) % size;
  if (!wrap && static_cast<size_t>(at) >= size) return;
  for (size_t i = 0; i < sound.size();) {
    // Straight runs up to the buffer's end, then round to its start when wrapping.
    const size_t n = std::min(sound.size() - i, size - to);
    float* __restrict dst = buf.data() + to;
    const float* __restrict src = sound.data() + i;
    // In runs of eight, which the compiler turns into vector adds.
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
      for (size_t j = 0; j < 8; ++j) dst[k + j] += src[k + j];
    }
    for (; k < n; ++k) dst[k] += src[k];
    i += n;
    if (!wrap) break;
    to = 0;
  }
}

void Add(std::vector<float>& buf, const Tone& t, bool wrap) {
  Place(buf, Render(t), Samples(t.start), wrap);
}

float Noise::Next() {
  // xorshift32: cheap, and the same sound on every run.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

std::vector<float> WhiteNoise(int samples, uint32_t seed) {
  Noise noise(seed);
  std::vector<float> out(static_cast<size_t>(std::max(samples, 0)));
  for (float& v : out) v = noise.Next();
  return out;
}

namespace {
Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}
struct Coefficients {
  double cosw, alpha;
};
Coefficients At(double freq, double q) {
  const double w = kTwoPi * std::clamp(freq, 1.0, kRate * 0.49) / kRate;
  return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.01))};
}
}  // namespace

Biquad Biquad::LowPass(double freq, double q) {
  const auto [cw, a] = At(freq, q);
  return Normalised((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + a, -2 * cw, 1 - a);
}

Biquad Biquad::BandPass(double freq, double q) {
  const auto [cw, a] = At(freq, q);
  return Normalised(a, 0, -a, 1 + a, -2 * cw, 1 - a);
}

Biquad Biquad::HighPass(double freq, double q) {
  const auto [cw, a] = At(freq, q);
  return Normalised((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + a, -2 * cw, 1 - a);
}

void Filter(std::vector<float>& buf, const Biquad& f, bool loop) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // Round a loop the first pass only warms the state up, so the second starts where the end
  // leaves off and the seam is smooth.
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (float& v : buf) {
      const double x = v;
      const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      if (pass == 1) v = static_cast<float>(y);
    }
  }
}

namespace {
float Peak(const std::vector<float>& buf) {
  float most[8] = {};
  size_t i = 0;
  for (; i + 8 <= buf.size(); i += 8) {
    for (size_t j = 0; j < 8; ++j) {
      const float v = std::fabs(buf[i + j]);
      most[j] = most[j] > v ? most[j] : v;
    }
  }
  float peak = *std::max_element(most, most + 8);
  for (; i < buf.size(); ++i) peak = std::max(peak, std::fabs(buf[i]));
  return peak;
}
}  // namespace

void Normalize(std::vector<float>& buf, float peak) {
  const float most = Peak(buf);
  if (most <= 0.0f) return;
  const float k = peak / most;
  for (float& v : buf) v *= k;
}

void Saturate(std::vector<float>& buf, float drive) {
  const float most = Peak(buf);
  if (most <= 0.0f || drive <= 0.0f) return;
  for (float& v : buf) v = std::tanh(drive * v / most);
  Normalize(buf, most);
}

void Mix(std::vector<float>& a, const std::vector<float>& b, float gain) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) a[i] += gain * b[i];
}

}  // namespace content::audio::synth
