#pragma once

#include "library/json/json.h"
#include "library/kit/kit.h"

class QLabel;

// One stock category with the number of cards that use it.
struct EntStokKategori {
    qint64 id = 0;
    QString adi;
    qint64 urunSayisi = 0;

    [[nodiscard]] static EntStokKategori fromJson(const JsonEl& el);
    bool operator==(const EntStokKategori&) const = default;
};
Q_DECLARE_METATYPE(EntStokKategori)

// The company's stock categories: search, add, rename (the server carries a rename over to the
// cards) and delete (the cards lose the category, they stay).
class StokKategoriler : public ListeSayfasi<EntStokKategori> {
    Q_OBJECT
public:
    explicit StokKategoriler(QWidget* parent = nullptr);

    Kit::Gorev _duzenle(std::optional<EntStokKategori> kategori);
    Kit::Gorev _sil(EntStokKategori kategori);

private:
    QCoro::Task<std::optional<QList<EntStokKategori>>> _yukle();
    void ozetiYaz();

    QLabel* ozet_ = nullptr;
};
