#pragma once

#include <QString>

#include "app/qt_catalog.h"
#include "text/program_texts.h"

/// The page on diffusion in Polish, the source language.
inline const QString kWebAddress =
    QString::fromUtf8(text::description::kWebAddress.source.data(),
                      static_cast<qsizetype>(text::description::kWebAddress.source.size()));

/// The page on diffusion in the user's language: the Description window's link opens it and its
/// text names it.
inline QString webAddress() { return translated(text::description::kWebAddress); }
