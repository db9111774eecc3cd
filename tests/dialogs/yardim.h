#pragma once

#include <QCoro/QCoroTask>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// Starts a task and keeps its result, so a test can click through a dialog and then look.
template <class T>
struct Sonuc {
    std::shared_ptr<std::optional<T>> deger = std::make_shared<std::optional<T>>();
    bool hazir() const { return deger->has_value(); }
    const T& operator*() const { return **deger; }
};

template <class T>
Sonuc<T> baslat(QCoro::Task<T> task)
{
    Sonuc<T> s;
    [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> out) -> QCoro::Task<void> {
        *out = co_await t;
    }(std::move(task), s.deger);
    return s;
}

inline bool bekle(const std::function<bool()>& kosul, int ms = 2000)
{
    return QTest::qWaitFor(kosul, ms);
}

inline void tikla(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}
