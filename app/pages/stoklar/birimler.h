#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.birim.h"

#include <QList>
#include <QPair>

// Units of measure with their e-invoice codes. secim false: the management list; true: the
// picker, which closes with the tapped unit.
class Birimler : public ListeSayfasi<EntBirim> {
    Q_OBJECT
public:
    explicit Birimler(bool secim, QWidget* parent = nullptr);

    // The e-invoice unit codes and their names, in the order the drop-down offers them.
    static const QList<QPair<QString, QString>>& eFaturaKodlari();
    [[nodiscard]] static QString baslikMetni(const EntBirim& b);
    [[nodiscard]] static QString altYaziMetni(const EntBirim& b);

    // The picker as a dialog page titled "Birim Seç".
    static QCoro::Task<std::optional<EntBirim>> sec();

    Kit::Gorev _duzenle(std::optional<EntBirim> birim);
    Kit::Gorev _sil(EntBirim birim);

private:
    bool secim_;
};
