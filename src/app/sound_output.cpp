#include "app/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <cstdint>
#include <cstring>

#include "sound/pcm.h"

namespace {

constexpr int kFrameBytes = 2 * static_cast<int>(sizeof(std::int16_t));

// `samples` as the sink's 16-bit PCM into `out`
void toPcm(const float* samples, std::size_t count, char* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::int16_t step = sound::pcm16(samples[i]);
    std::memcpy(out + 2 * i, &step, sizeof step);
  }
}

}  // namespace

SoundOutput::SoundOutput(session::Session& session, QObject* parent)
    : QObject(parent), session_(session), source_(session) {
  // unbuffered: a read ahead of what the sink asks would delay the sound
  source_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

SoundOutput::~SoundOutput() = default;

qint64 SoundOutput::GasSource::readData(char* data, qint64 size) {
  const auto frames = static_cast<int>(size / kFrameBytes);
  samples_.resize(2 * static_cast<std::size_t>(frames));
  session_.RenderSound(samples_.data(), frames);
  toPcm(samples_.data(), samples_.size(), data);
  return static_cast<qint64>(frames) * kFrameBytes;
}

std::unique_ptr<QAudioSink> SoundOutput::makeSink() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  QAudioFormat format;
  format.setSampleRate(sound::kSampleRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull() || !device.isFormatSupported(format)) return nullptr;
  auto sink = std::make_unique<QAudioSink>(device, format);
  // twice the lead: Qt's PulseAudio sink pulls whole 20 ms periods from the event loop, and at
  // the lead alone (of which it kept 60 ms) it ran dry for 10 ms every 10 to 20 s; at twice it
  // keeps 120 ms and never did in five minutes
  sink->setBufferSize(2 * sound::kLeadFrames * kFrameBytes);
  return sink;
}

void SoundOutput::watch(QAudioSink* sink) {
  connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
    if (state != QAudio::StoppedState || sink->error() == QAudio::NoError) return;
    // the device is gone: each sink stops, and the window is told once for the gas
    const bool wasGas = sink == gas_.get();
    sink->disconnect(this);
    if (wasGas) {
      gas_.release()->deleteLater();
      emit failed();
    }
  });
}

bool SoundOutput::follow() {
  const bool heard = session_.Checked(run::Command::kDzwiek);
  if (heard == playing()) return true;
  if (!heard) {
    gas_->stop();
    gas_.reset();
    return true;
  }
  gas_ = makeSink();
  if (!gas_) return false;
  watch(gas_.get());
  gas_->start(&source_);
  if (gas_->error() == QAudio::NoError) return true;
  gas_.reset();
  return false;
}

bool SoundOutput::play(const std::vector<float>& samples) {
  if (plot_) plot_->stop();
  plot_ = makeSink();
  if (!plot_) return false;
  plotBytes_.close();
  QByteArray bytes(static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)),
                   Qt::Uninitialized);
  toPcm(samples.data(), samples.size(), bytes.data());
  plotBytes_.setData(bytes);
  plotBytes_.open(QIODevice::ReadOnly);
  plot_->start(&plotBytes_);
  return plot_->error() == QAudio::NoError;
}
