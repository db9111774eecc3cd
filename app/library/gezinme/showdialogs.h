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
#include "library/theme/tema.renk.h"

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
    static constexpr const QColor& yesil = Tema::Palet::basariZemin;         // success
    static constexpr const QColor& kirmizi = Tema::Palet::tehlikeZemin;      // error, refusal, missing input
    static constexpr const QColor& kirmiziAccent = Tema::Palet::tehlikeVurgu;
    static constexpr const QColor& turuncu = Tema::Palet::uyariZemin;        // warning
    static constexpr const QColor& mavi = Tema::Palet::bilgiZemin;           // a long action runs
    static constexpr const QColor& maviGri = Tema::Palet::notr;
    static inline constexpr QColor siyah{0x00, 0x00, 0x00};
    static constexpr const QColor& lacivert = Tema::Palet::birincil;         // notes (the theme's primary)

    static constexpr int snackBarSuresiMs = 3000;

    static ShowDialogs& instance();

    // Not closed by a tap outside. Result: true for "Tamam"/"Evet", false for "Hayır", nothing
    // when other code closed it. A question (onay) starts with the keyboard on "Hayır": Enter
    // answers no.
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
    // outside or Escape give false. The keyboard starts on "Vazgeç" and Enter answers it, for
    // every confirmation: the confirm button is pressed on purpose. Names: "onay" (card),
    // "baslik", "mesaj", "vazgec", "onayla".
    QCoro::Task<bool> showOnay(const QString& baslik, const QString& mesaj, const QString& onayMetni, bool yikici = false);
    // A question with several answers ("secim" card; "baslik" hidden when empty, "mesaj"): the
    // index of the pressed button; nothing for a tap outside, Escape without a cancel button,
    // or when other code closed it. The keyboard starts on the answer that does nothing (named
    // "vazgec", "hayir" or "iptal") and Enter answers it; without one, on the filled button.
    QCoro::Task<std::optional<int>> showSecim(const QString& baslik, const QString& mesaj, QList<SecimButonu> butonlar);
    // The page closes itself with Navigator::closeRoute(page, value); a tap outside gives nothing.
    QCoro::Task<QVariant> showDialogPage(QWidget* sayfa, bool full = false, double height = 6.0, double width = 3.0,
                                         bool disaridanKapanir = true);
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
