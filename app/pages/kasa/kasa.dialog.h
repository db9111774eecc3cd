#pragma once

#include "library/kit/kayit.formu.h"
#include "library/models/ent.kasa.h"

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;

// Adds (no register, or one without id) or edits a register; closes with true after a save.
// Objects: "tur0".."tur2" (Nakit, Banka, Kart / POS), "ad", "aciklamaEtiketi", "aciklama",
// "acilis", "aktif" (an existing register only).
class KasaDialog : public KayitFormu<EntKasa> {
public:
    explicit KasaDialog(std::optional<EntKasa> kasa, QWidget* parent = nullptr);
    // Shows the dialog; true only when it saved.
    static QCoro::Task<bool> ac(std::optional<EntKasa> kasa);
    [[nodiscard]] bool _yeni() const { return yeni_; }

protected:
    QWidget* ilkOdak() const override;

private:
    void turSec(std::optional<qint64> tur);

    bool yeni_;
    QLabel* aciklamaEtiketi_ = nullptr;
};
