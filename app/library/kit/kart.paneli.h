#pragma once

#include "library/theme/corporate.theme.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The panel of an open card: labelled groups of outlined buttons, one under the other, and text
// buttons aligned to the right below them.
//
//   auto* p = new KartPaneli(parent);
//   ButonGrubu* g = p->grup(QStringLiteral("Hesap"));
//   connect(g->ekle(QStringLiteral("receipt_long"), QStringLiteral("Ekstre"), QStringLiteral("ekstre")),
//           &QPushButton::clicked, this, [..] { .. });
//   p->metinButonu(QStringLiteral("edit"), QStringLiteral("Cari Bilgilerini Düzenle"), QStringLiteral("duzenle"));
namespace Kit {

// A compact outlined button with an icon, in `renk`, its border at 45 %.
QPushButton* cizgiliButon(const QString& ikon, const QString& metin, const QColor& renk, const QString& ad,
                          QWidget* parent);

}  // namespace Kit

// A caption in a fixed column at the left and its buttons beside it, wrapped onto further lines
// when the width runs out. Name: the caption is "<ad>Baslik" when the group has an objectName.
class ButonGrubu : public QWidget {
    Q_OBJECT
public:
    static constexpr int baslikGenisligi = 58;

    explicit ButonGrubu(const QString& baslik, QWidget* parent = nullptr);

    QPushButton* ekle(const QString& ikon, const QString& metin, const QString& ad,
                      const QColor& renk = CorporateTheme::primary);
    [[nodiscard]] QLabel* baslik() const { return baslik_; }
    [[nodiscard]] int butonSayisi() const;

private:
    QLabel* baslik_;
    QWidget* butonlar_;
};

class KartPaneli : public QWidget {
    Q_OBJECT
public:
    explicit KartPaneli(QWidget* parent = nullptr);

    ButonGrubu* grup(const QString& baslik);
    // A flat button with an icon, at the right under the groups.
    QPushButton* metinButonu(const QString& ikon, const QString& metin, const QString& ad,
                             const QColor& renk = CorporateTheme::label);

private:
    QVBoxLayout* duzen_;
};
