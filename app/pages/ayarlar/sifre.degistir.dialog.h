#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>

class DaireselGosterge;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextBoxWidget;

// The signed-in user's own password change, shown as a dialog route over the caller.
class SifreDegistirDialog : public QWidget {
    Q_OBJECT
public:
    explicit SifreDegistirDialog(QWidget* parent = nullptr);

    // Shows the dialog over the caller's navigator; completes when it closes (a tap outside
    // closes it too). Carries no result.
    static QCoro::Task<void> ac(QWidget* baglam);

    [[nodiscard]] bool mesgul() const { return mesgul_; }
    [[nodiscard]] QString hata() const { return hata_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QCoro::Task<void> _kaydet();
    TextBoxWidget* _alan(const QString& ad, const QString& etiket, bool son);
    void sifreleriGoster(bool goster);
    void durumuYansit();

    QList<TextBoxWidget*> alanlar_;
    QCheckBox* goster_ = nullptr;
    QLabel* hataEtiketi_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QPushButton* degistir_ = nullptr;
    DaireselGosterge* bekleme_ = nullptr;
    bool mesgul_ = false;
    QString hata_;
};
