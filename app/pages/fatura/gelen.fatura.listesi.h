#pragma once

#include "library/kit/gorev.h"
#include "library/kit/liste.sayfasi.h"
#include "library/models/ent.efatura.h"

#include <QHash>
#include <QSet>

#include <memory>

class QMenu;

// The e-invoices suppliers sent to the company in the last 7, 30 or 90 days: each one's PDF,
// the official accept or reject answer (asked first, it cannot be taken back) and its turning
// into a purchase invoice, which then opens in the editor. One action at a time.
//
// Names: "liste", "tarihAraligi" with its actions "gun7", "gun30", "gun90"; card actions "pdf",
// "alisaAktar", "kabul", "red" (text buttons); the reject dialog "redGerekcesi" with "gerekce"
// and "reddet". An answered invoice shows its answer in place of "Kabul" and "Red"; one turned
// into a purchase invoice (remembered on this device) is not offered "Alışa Aktar" again.
class GelenFaturaListesi : public ListeSayfasi<EntGelenFatura> {
    Q_OBJECT
public:
    explicit GelenFaturaListesi(QWidget* parent = nullptr);

    [[nodiscard]] int gun() const { return _gun; }
    [[nodiscard]] bool mesgul() const { return _mesgul; }
    void setGun(int gun);

private:
    [[nodiscard]] KartGorunumu kart(const EntGelenFatura& g) const;
    // What a card offers, in its order: its buttons and its row menu.
    struct Sunulan {
        const char* metin;
        const char* ad;
        const char* ikon;
        QColor renk;
    };
    [[nodiscard]] QList<Sunulan> sunulanlar(const EntGelenFatura& g) const;
    void eylem(const EntGelenFatura& g, const QString& ad);

    Kit::Gorev _pdf(EntGelenFatura g);
    Kit::Gorev _yanitla(EntGelenFatura g, bool kabul);
    Kit::Gorev _alisaAktar(EntGelenFatura g);
    QCoro::Task<std::optional<QString>> _redGerekce();

    int _gun = 30;
    bool _mesgul = false;
    // Incoming invoices already turned into purchase invoices here (by document id): a second
    // conversion would make a second purchase invoice.
    QSet<QString> aktarilanlar_;
    QMenu* tarihMenusu_ = nullptr;
};
