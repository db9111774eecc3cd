#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.stok.h"

#include <QTimer>

class QLabel;

// One statement row and its place in the server's order (manual rows may lack an id).
struct StokEkstreSatiri {
    int sira = 0;
    EntStokEkstreSatir satir;
};

// The statement of one stock card: quantity on hand, then every movement with what is left after
// it. A long press (or Delete) on a manual row offers to delete it, and "Stok düzelt" opens the
// adjustment (stock writers only).
class StokEkstreSayfasi : public ListeSayfasi<StokEkstreSatiri> {
    Q_OBJECT
public:
    explicit StokEkstreSayfasi(EntStok stok, QWidget* parent = nullptr);

    [[nodiscard]] static bool elle(const EntStokEkstreSatir& s) { return s.belgeTur.value_or(0) == 0; }
    [[nodiscard]] static QString baslikMetni(const EntStokEkstreSatir& s);
    [[nodiscard]] static QString altYaziMetni(const EntStokEkstreSatir& s);
    // "+giris" or "−cikis" by the plain quantity rule.
    [[nodiscard]] static QString miktarMetni(const EntStokEkstreSatir& s);

    [[nodiscard]] double miktar() const { return miktar_; }

    Kit::Gorev _sil(EntStokEkstreSatir satir);
    // The adjustment in count mode with the on-hand figure; the statement loads again after a save.
    Kit::Gorev _duzelt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    EntStok stok_;
    double miktar_ = 0;
    QLabel* eldeki_ = nullptr;
    QTimer basiliTut_;
    QPoint basilanYer_;
};
