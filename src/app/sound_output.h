// The gas heard on the desktop: the session's sound played through Qt Multimedia's audio sink,
// which pulls the samples as the device plays them, and a plot's line played once beside it.
#pragma once

#include <QAudioSink>
#include <QBuffer>
#include <QIODevice>
#include <QObject>
#include <memory>
#include <vector>

#include "session/session.h"

class SoundOutput : public QObject {
  Q_OBJECT

 public:
  /// `session` must outlive it.
  SoundOutput(session::Session& session, QObject* parent);
  ~SoundOutput() override;

  /// Plays the gas while the session has Dźwięk on and stops it otherwise. False where it should
  /// play and cannot: there is no sound device, or it refused.
  bool follow();
  /// Plays `samples` (two channels interleaved, at sound::kSampleRate) once; false where it
  /// cannot.
  bool play(const std::vector<float>& samples);
  /// Whether the gas is playing.
  bool playing() const { return gas_ != nullptr; }

 signals:
  /// The device stopped playing of its own, as when it went away: the sound is off.
  void failed();

 private:
  // the session's samples, rendered as the sink asks for them
  class GasSource : public QIODevice {
   public:
    explicit GasSource(session::Session& session) : session_(session) {}

   protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }

   private:
    session::Session& session_;
    std::vector<float> samples_;
  };

  // a sink on the default device, or null where there is none that plays the program's format
  std::unique_ptr<QAudioSink> makeSink();
  void watch(QAudioSink* sink);

  session::Session& session_;
  GasSource source_;
  std::unique_ptr<QAudioSink> gas_;
  std::unique_ptr<QAudioSink> plot_;
  QBuffer plotBytes_;
};
