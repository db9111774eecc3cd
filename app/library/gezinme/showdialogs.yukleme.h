#pragma once

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

// The loading overlay (ShowDialogs::showLoading) offering "Vazgeç" ("vazgec", also Escape) after
// `gecikme`, for a wait that may be given up: its press calls `vazgec` on the next turn. The
// caller still closes exactly the returned route with Navigator::closeRoute.
QPointer<QWidget> vazgecliYukleme(std::function<void()> vazgec, std::chrono::milliseconds gecikme);
