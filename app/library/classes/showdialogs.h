#pragma once

#include <QColor>
#include <QList>
#include <QMargins>
#include <QSize>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <optional>

#include "library/models/secenek.model.h"

class QWidget;
class SnackBar;

// One answer of ShowDialogs::showSecim.
struct SecimButonu {
    enum class Tur { Metin, Yikici, Dolu };  // text button, red text button, filled (the default)
    QString metin;
    QString ad;  // objectName; "vazgec", "hayir" or "iptal" answers Escape
    Tur tur = Tur::Metin;
};

// Alerts, the loading overlay, snack bars and dialog pages, all shown on the root navigator.
// Buttons carry objectNames ("tamam", "evet", "hayir") so tests and callers can find them.
class ShowDialogs {
public:
    // Colours callers give, by meaning.
    static inline const QColor yesil{0x4C, 0xAF, 0x50};        // success
    static inline const QColor kirmizi{0xF4, 0x43, 0x36};      // error, refusal, missing input
    static inline const QColor kirmiziAccent{0xFF, 0x52, 0x52};
    static inline const QColor turuncu{0xFF, 0x98, 0x00};      // warning
    static inline const QColor mavi{0x21, 0x96, 0xF3};         // a long action runs
    static inline const QColor maviGri{0x60, 0x7D, 0x8B};
    static inline const QColor siyah{0x00, 0x00, 0x00};
    static inline const QColor lacivert{0x1A, 0x23, 0x7E};     // notes (the theme's primary)

    static constexpr int snackBarSuresiMs = 3000;

    static ShowDialogs& instance();

    // Not closed by a tap outside. Result: true for "Tamam"/"Evet", false for "Hayır", nothing
    // when other code closed it.
    QCoro::Task<std::optional<bool>> showAlert(const QString& mesaj, const QString& baslik, bool onay = false);
    // Shows the overlay at once and returns its route; the caller closes exactly that route
    // with Navigator::closeRoute.
    QPointer<QWidget> showLoading();
    // Replaces the shown bar (it leaves at once); never queues.
    void showSnackBar(const QColor& renk, const QString& mesaj);
    // Same, raised by `kaynak`: when it sits in a dialog route, the bar shows on that dialog
    // (above its content) rather than under it on the page below.
    SnackBar* showSnackBar(const QColor& renk, const QString& mesaj, QWidget* kaynak);
    // The one confirmation: title, message (plain text), "Vazgeç" and the confirm button, red
    // when the action destroys something. true only for the confirm button; "Vazgeç", a tap
    // outside or Escape give false. Names: "onay" (card), "baslik", "mesaj", "vazgec", "onayla".
    QCoro::Task<bool> showOnay(const QString& baslik, const QString& mesaj, const QString& onayMetni, bool yikici = false);
    // A question with several answers ("secim" card; "baslik" hidden when empty, "mesaj"): the
    // index of the pressed button; nothing for a tap outside, Escape without a cancel button,
    // or when other code closed it. Enter presses the filled button.
    QCoro::Task<std::optional<int>> showSecim(const QString& baslik, const QString& mesaj, QList<SecimButonu> butonlar);
    // The page closes itself with Navigator::closeRoute(page, value); a tap outside gives nothing.
    QCoro::Task<QVariant> showDialogPage(QWidget* sayfa, bool full = false, double height = 6.0, double width = 3.0);
    // "Kategori Seç": the chosen code ("Seçiniz" when nothing else was chosen), nothing on a tap outside.
    QCoro::Task<std::optional<QString>> showSingleSelectDialog(const QList<SecenekModel>& secenekler);

    // The bar on screen (not the one leaving), or null.
    [[nodiscard]] SnackBar* currentSnackBar() const;
    // Margins of a dialog page in a navigator of the given size.
    [[nodiscard]] static QMargins dialogPageMargins(const QSize& ekran, bool full, double height, double width);

private:
    ShowDialogs() = default;
    QPointer<SnackBar> snackBar_;
};
