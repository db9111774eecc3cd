#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "library/widgets/alan.cercevesi.h"
#include "library/widgets/telefon.maskesi.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TextController;

// Named parameters of a TextBoxWidget; every one is optional. Designated initialisers keep the
// declaration order below.
struct TextBoxAyarlari {
    // Initial text when there is no controller; shown again by every setValue().
    std::optional<QString> value;
    std::optional<QString> labelText;
    // A label element in place of labelText; the box takes it over. It always sits floated.
    QWidget* label = nullptr;
    std::optional<QString> hintText;
    int minLines = 1;
    int maxLines = 1;  // 0: grows without limit
    // The screen's text holder; it must outlive the box (or the box stops using it).
    TextController* controller = nullptr;
    std::optional<AlanKenari> border;  // none: the theme's field border
    QIcon prefixIcon;
    QWidget* suffixIcon = nullptr;     // taken over by the box
    bool enabled = true;
    bool password = false;
    bool aramaKutusu = false;  // search-box mode
    bool selectAll = false;
    bool phoneFormat = false;
    std::function<void(const QString&)> onChanged;      // the user's changes only
    std::function<void(const QString&)> onSubmit;       // Enter; always called with ""
    std::function<void(const QString&)> onFocusChange;  // focus lost: the controller's text, or ""
    std::function<void()> aramaOnayla;                  // the search button
    // Texts the modes show; the defaults are the system's.
    QString aramaIpucu = QStringLiteral("Aranacak kelimeyi giriniz..");
    QString telefonIpucu = QStringLiteral("(543) 210 12 34");
    QString telefonMaskesi = QStringLiteral("(###) ### ## ##");
};

// The text input of the forms and the search box of the list pages.
//
//   TextController tutar;                                  // owned by the screen
//   auto* kutu = new TextBoxWidget({.labelText = "Tutar (₺)", .controller = &tutar}, this);
//   auto* ara = new TextBoxWidget({.controller = &arama, .aramaKutusu = true,
//                                  .onSubmit = [this](auto&) { yukle(); }, .aramaOnayla = [this] { yukle(); }});
//
// Without a controller the box shows `value`, and the screen keeps the typed text through
// onChanged; setValue() is the screen's rebuild and shows the given value again.
class TextBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit TextBoxWidget(TextBoxAyarlari ayarlar = {}, QWidget* parent = nullptr);
    ~TextBoxWidget() override;

    [[nodiscard]] QString text() const;
    // The screen rebuilt the box with a new value; has no effect on a box with a controller.
    void setValue(const std::optional<QString>& value);
    // The screen rebuilt the box with another prefix icon (a box made with one).
    void setPrefixIcon(const QIcon& ikon);

    // The field itself: a line edit for one line, a plain text edit for several.
    [[nodiscard]] QLineEdit* lineEdit() const { return line_; }
    [[nodiscard]] QPlainTextEdit* textEdit() const { return multi_; }
    [[nodiscard]] QWidget* editor() const;
    [[nodiscard]] QToolButton* aramaButonu() const { return aramaButonu_; }
    [[nodiscard]] const TextBoxAyarlari& ayarlar() const { return a_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void kullaniciDuzenledi(const QString& yeni);
    void kontroldenGoster(const QString& metin);
    void editoreYaz(const QString& metin);
    void gorunumuGuncelle();
    void satirYuksekliginiAyarla();
    [[nodiscard]] bool etiketVar() const;
    [[nodiscard]] bool etiketYuzer() const;
    [[nodiscard]] QRectF alanDikdortgeni() const;
    [[nodiscard]] QRectF etiketYeri(bool yuzen) const;
    [[nodiscard]] QFont etiketFontu(bool yuzen) const;

    TextBoxAyarlari a_;
    AlanKenari kenar_;
    TelefonMaskesi maske_;
    QPointer<TextController> kontrol_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    QLabel* onIkon_ = nullptr;
    QToolButton* aramaButonu_ = nullptr;
    QWidget* etiketWidget_ = nullptr;
    QString sonMetin_;
    bool geriSil_ = true;
    bool yaziyor_ = false;  // guards the echo of our own writes
    bool odakta_ = false;
};
