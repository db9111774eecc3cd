#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The subtitle of a card from several record fields: the parts that are present and not blank,
// untrimmed, in order, joined by "  ·  ". listeAltYazi({"A", std::nullopt, "  ", "B"}) == "A  ·  B".
[[nodiscard]] QString listeAltYazi(const QList<std::optional<QString>>& parts,
                                   const QString& ayirac = QStringLiteral("  ·  "));

// One element at the right of a card. With `eylem` set it is a button: a click on it reports
// that action (ListeKartListesi::sagOgeTiklandi) instead of tapping the card.
//   icon only      -> {.ikon = tik, .renk = green}                 a green tick
//   icon button    -> {.ikon = sil, .renk = red, .ipucu = "Sil", .eylem = "sil"}
//   badge          -> {.metin = "3 stok", .renk = primary}
//   value, status  -> {.metin = "1.500,00 ₺", .renk = red, .altMetin = "Borçlu"}   two plain lines
struct ListeKartSagOge {
    QIcon ikon;
    QString metin;      // shown as a small badge when there is no icon
    QColor renk;        // tint of the icon, colour of the badge; invalid: the icon as it is
    QString ipucu;      // tooltip
    QString eylem;
    QString altMetin;   // with no icon: `metin` bold, `altMetin` small under it, both in `renk`, no badge
    QColor altRenk;     // colour of `altMetin` when it differs from `renk`
};

// One card of a list: the round avatar with `ikon`, `baslik`, the optional `altYazi` and, at the
// right, `sagWidget` (none: a chevron; an empty list: nothing). `onTap` runs on a click or Enter.
struct ListeKart {
    QIcon ikon;
    QString baslik;
    std::optional<QString> altYazi;
    std::optional<QList<ListeKartSagOge>> sagWidget;
    std::function<void()> onTap;
    bool secili = false;
    QVariant veri;  // the page's own key for the row (an id), read back through ListeKartRol::Veri
};

Q_DECLARE_METATYPE(ListeKartSagOge)
Q_DECLARE_METATYPE(QList<ListeKartSagOge>)

// Roles the card delegate reads; any model that answers them is drawn as cards.
namespace ListeKartRol {
enum : int {
    Baslik = Qt::DisplayRole,     // QString
    Ikon = Qt::DecorationRole,    // QIcon
    AltYazi = Qt::UserRole + 40,  // QString; an invalid QVariant means none
    Secili,                       // bool
    SagOgeler,                    // QList<ListeKartSagOge>; an invalid QVariant means the chevron
    Veri,                         // the page's key
    IkonRengi,                    // QColor of the avatar and its icon; invalid: the theme's
    Rozet = Qt::UserRole + 82,    // QString, a small badge right after the title
    RozetRengi,                   // QColor of the badge; invalid: the theme's
    Soluk,                        // bool, the card drawn faded (a passive record)
    Ayirici,                      // bool, a section row: its title only, no card
};
}

// Sizes and colours of a card; the defaults are the system's.
struct ListeKartGorunum {
    int disYatay = 10;
    int disDikey = 4;
    qreal radius = 10;
    int icYatay = 12;
    int icDikey = 4;
    int avatarCap = 40;
    int ikonBoyutu = 20;
    int metinAraligi = 16;   // avatar to text, text to the right element
    int baslikPx = 14;
    qreal altYaziPx = 12.5;
    int altYaziAraligi = 2;  // title to subtitle
    int altYaziSatir = 2;
    int tekSatirMin = 48;    // row heights without and with a subtitle
    int ikiSatirMin = 64;
    int sagIkonBoyutu = 24;
    int sagButonKutusu = 40;
    QColor altYaziRenk = QColor(0x75, 0x75, 0x75);
    QColor okRenk = QColor(0xBD, 0xBD, 0xBD);
    QColor baslikRenk = QColor(0x21, 0x21, 0x21);
    int listeUstBosluk = 0;  // free space above the first and below the last card
    int listeAltBosluk = 0;
};
