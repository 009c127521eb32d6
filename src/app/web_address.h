#pragma once

#include <QCoreApplication>
#include <QString>

/// The page on diffusion in Polish, the source language.
//: the article on diffusion in this language's Wikipedia
inline constexpr char kWebAddress[] =
    QT_TRANSLATE_NOOP("WebAddress", "https://pl.wikipedia.org/wiki/Dyfuzja");

/// The page on diffusion in the user's language: the Description window's link
/// opens it and its text names it.
inline QString webAddress() { return QCoreApplication::translate("WebAddress", kWebAddress); }
