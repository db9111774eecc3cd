#pragma once

#include "library/json/json.h"
#include "library/models/ent.kullanici.h"
#include "library/models/ent.sayfa.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// One ready role: a level for each module key; a key it does not list counts as 0.
struct YetkiRolu {
    QString anahtar;
    QString ad;
    QHash<QString, int> seviyeler;

    [[nodiscard]] int seviye(const QString& modul) const { return seviyeler.value(modul, 0); }
};

// What the permission editor holds for one user: full rights, a level per module and the
// chosen pages, and the document they make. No widget: the page shows and changes this.
class KullaniciYetkiDurumu {
public:
    static constexpr int hataKayitlari = 132;  // listed, never selectable
    static constexpr int firmaYonetimi = 134;  // not listed: follows the administrator flag
    static constexpr auto yoneticiRolu = "yonetici";
    static constexpr auto izleyiciRolu = "izleyici";

    // The fixed roles in their order; "yonetici" stands for full rights.
    [[nodiscard]] static const QList<YetkiRolu>& roller();
    [[nodiscard]] static const YetkiRolu* rol(const QString& anahtar);
    // The module's own title for its key; the group's title for a key outside the table.
    [[nodiscard]] static QString modulBasligi(const EntMenuGrup& grup);
    // The editor's name of a level: "Kapalı", "Görüntüle", "Tam".
    [[nodiscard]] static QString seviyeAdi(int seviye);
    // A stored document as the editor reads it: absent, blank, not JSON or not an object is empty.
    [[nodiscard]] static JsonNesne belgeOku(const std::optional<QString>& yetkiJson);

    // The state of a user as the editor opens it, over the given module groups.
    KullaniciYetkiDurumu(const EntKullanici& kullanici, QList<EntMenuGrup> gruplar);

    [[nodiscard]] const QList<EntMenuGrup>& _gruplar() const { return gruplar_; }
    [[nodiscard]] bool _tam() const { return tam_; }
    [[nodiscard]] int seviye(const QString& modul) const { return seviyeler_.value(modul, 0); }
    [[nodiscard]] const QSet<int>& _seciliSayfalar() const { return secili_; }

    void _rolSec(const QString& rol);
    void _seviyeDegis(const QString& modul, int seviye);
    // Full rights on: "yonetici"; off: "izleyici".
    void tamYetkiDegis(bool tam) { _rolSec(QString::fromLatin1(tam ? yoneticiRolu : izleyiciRolu)); }
    // Toggles an enabled page chip.
    void sayfaDegis(int id, bool secili);

    // The first role (but "yonetici") whose levels equal the current ones; none when none does.
    [[nodiscard]] std::optional<QString> _eslesenRol() const;
    // The role chip that shows as chosen: "yonetici" with full rights, else the matching role.
    [[nodiscard]] std::optional<QString> seciliRol() const;
    // Every page id of every module, in registry order.
    [[nodiscard]] QList<int> _tumSayfaIdleri() const;

    // A page chip of a module: shown (not 134), enabled (not 132, not a write page below level 2)
    // and shown selected (enabled and in the set).
    [[nodiscard]] static bool cipGosterilir(int id) { return id != firmaYonetimi; }
    [[nodiscard]] bool cipEtkin(int id, const QString& modul) const;
    [[nodiscard]] bool cipSecili(int id, const QString& modul) const;
    // Why a chip is disabled; empty for an enabled one.
    [[nodiscard]] QString cipIpucu(int id, const QString& modul) const;

    // The permission document, keys in their fixed order.
    [[nodiscard]] JsonNesne _json() const;

private:
    void tumSayfalariSec();

    QList<EntMenuGrup> gruplar_;
    bool tam_ = false;
    QHash<QString, int> seviyeler_;
    QSet<int> secili_;
};
