#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.stok.h"

// One loaded movement and its place in the server's order: movements carry no id of their own.
struct StokHareketSatiri {
    int sira = 0;
    EntStokHareket hareket;
};

// The movements of every stock card, newest first as the server sends them.
class StokHareketleri : public ListeSayfasi<StokHareketSatiri> {
    Q_OBJECT
public:
    explicit StokHareketleri(QWidget* parent = nullptr);

    [[nodiscard]] static QString baslikMetni(const EntStokHareket& h);
    [[nodiscard]] static QString altYaziMetni(const EntStokHareket& h);
    // "+" for goods in, "−" for goods out, then the plain quantity.
    [[nodiscard]] static QString miktarMetni(const EntStokHareket& h);
};
