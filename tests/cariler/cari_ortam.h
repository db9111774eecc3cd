#pragma once

// The account pages on a shown navigator against the fake server, driven like a user.
#include "kit/ortam.h"

#include "library/classes/localstorage.h"
#include "library/classes/showdialogs.h"
#include "library/classes/snackbar.h"
#include "library/widgets/textbox.widget.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace cariortam {

using testortam::bekle;
using testortam::Gozcu;
using testortam::icerik;
using testortam::uyariMi;
using testortam::uyariOku;

inline QString k(const char* a) { return QString::fromUtf8(a); }
inline std::string s(const QString& q) { return q.toStdString(); }

class CariOrtami : public testortam::Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->resize(1000, 760);
        if (auto* bar = ShowDialogs::instance().currentSnackBar()) bar->ayril();
    }

    static void yetki(const char* json) { LocalStorage::instance().setString(Anahtar::yetkiJson, QString::fromUtf8(json)); }

    // A widget of that name in any route, the top one first.
    template <class T = QWidget>
    T* bul(const QString& ad) const
    {
        const QList<QWidget*> r = nav->routes();
        for (auto it = r.rbegin(); it != r.rend(); ++it) {
            if (auto* w = (*it)->findChild<T*>(ad); w && w->isVisible()) return w;
        }
        return nullptr;
    }
    template <class T = QWidget>
    T* bekleBul(const QString& ad, int ms = 10000)
    {
        T* w = nullptr;
        bekle([&] { return (w = bul<T>(ad)) != nullptr; }, &gozcu, ms);
        return w;
    }
    static void tikla(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void tikla(const QString& ad)
    {
        auto* w = bekleBul(ad);
        ASSERT_NE(w, nullptr) << s(ad);
        tikla(w);
    }
    static void satiraTikla(QListView* v, int row)
    {
        ASSERT_NE(v, nullptr);
        const QRect r = v->visualRect(v->model()->index(row, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Types into a text box as a user: focus, clear, keys.
    void yaz(const QString& kutu, const QString& metin)
    {
        auto* t = bekleBul<TextBoxWidget>(kutu);
        ASSERT_NE(t, nullptr) << s(kutu);
        QLineEdit* e = t->lineEdit();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        harfler(e, metin);
    }
    // Key presses for each character; Turkish letters go as text, as a keyboard layout sends them.
    static void harfler(QWidget* w, const QString& metin)
    {
        for (const QChar c : metin) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, c.toLatin1());
                continue;
            }
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &bas);
            QApplication::sendEvent(w, &birak);
        }
    }
    bool bekleyin(const std::function<bool()>& kosul, int ms = 15000) { return bekle(kosul, &gozcu, ms); }

    [[nodiscard]] QString snackMetni() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->mesaj() : QString();
    }
    [[nodiscard]] QColor snackRengi() const
    {
        SnackBar* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->renk() : QColor();
    }
    [[nodiscard]] QString etiket(const QString& ad) const
    {
        auto* l = bul<QLabel>(ad);
        return l ? l->text() : QStringLiteral("<yok>");
    }
    // The top route's content when it is a dialog of that object name.
    [[nodiscard]] QWidget* ustDialog(const QString& ad) const
    {
        QWidget* c = icerik(nav->top());
        return c && c->objectName() == ad ? c : nullptr;
    }
    void basDialogda(const QString& dialog, const QString& buton)
    {
        ASSERT_TRUE(bekleyin([&] { return ustDialog(dialog) != nullptr; })) << s(dialog);
        auto* b = ustDialog(dialog)->findChild<QPushButton*>(buton);
        ASSERT_NE(b, nullptr) << s(buton);
        b->click();
    }
    std::string alan(const std::string& path, const std::string& ad, int sira = -1) const
    {
        const auto r = server.requests(path);
        if (r.empty()) return "<istek yok>";
        return (sira < 0 ? r.back() : r.at(sira)).field(ad);
    }
};

// Runs a task in the background; the holder tells when it ended and what it gave.
template <class T>
struct Arkaplan {
    std::shared_ptr<std::optional<T>> sonuc = std::make_shared<std::optional<T>>();
    explicit Arkaplan(QCoro::Task<T> t)
    {
        [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> s) -> QCoro::Task<void> { *s = co_await std::move(t); }(std::move(t), sonuc);
    }
    [[nodiscard]] bool bitti() const { return sonuc->has_value(); }
};

}  // namespace cariortam
