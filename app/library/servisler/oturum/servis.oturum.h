#pragma once

#include "library/istek/httpislemler.h"
#include "library/models/ent.kullanici.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

// Open sessions as the server lists them, and whether the user may see everyone's.
struct OturumListesi {
    QList<EntOturum> oturumlar;
    bool tamYetkili = false;
};

// The company's open sessions.
class OturumServis {
public:
    // herkes: every session of the company, else the signed-in user's own.
    QCoro::Task<OturumListesi> listele(bool herkes);
    // The number of sessions closed (0 closed nothing); none on failure.
    QCoro::Task<std::optional<qint64>> kullaniciKapat(qint64 kullaniciId);
    QCoro::Task<std::optional<qint64>> digerleriniKapat();
    QCoro::Task<bool> kapat(qint64 id);

private:
    QCoro::Task<std::optional<qint64>> sayiIle(QString path, FormAlanlari form);
};
