// Sample documents: "/NoAuth/PdfOlustur" turns the posted page into a PDF with an HTML-to-PDF
// converter when one is installed (wkhtmltopdf, else chromium), so the preview shows the real
// document; without one it answers with a small one-page PDF. The web root serves the classic
// quote template "tasarim.html".
#include "sample/ticari.durum.h"
#include "sampledata.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using Istek = FakeApiServer::Istek;

// One converter run; the PDF it wrote, or empty.
QByteArray calistir(const QString& program, const QStringList& argumanlar, const QString& cikis)
{
    QProcess p;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // With the offscreen platform a converter built on Qt can start without a display. Only the
    // child's copy of the environment is changed.
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(ortam);
    // The converter's error output goes straight to this process's stderr, where a failed run can
    // be read.
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, argumanlar);
    if (!p.waitForStarted(5000)) return {};
    if (!p.waitForFinished(60000)) {
        p.kill();
        // kill() does not wait for the process to end, so it gets up to two seconds to be gone
        // before p is destroyed.
        p.waitForFinished(2000);
        return {};
    }
    // The exit code is not consulted. The file at cikis decides, so a converter that complains
    // about something but still writes a document counts as a success.
    QFile pdf(cikis);
    if (!pdf.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = pdf.readAll();
    return b.startsWith("%PDF") ? b : QByteArray();
}

// The page with scripts forbidden by its own policy: chromium has no switch that turns them off
// and still prints (with "--blink-settings=scriptEnabled=false" it exits without a PDF).
QByteArray betiksiz(QByteArray html)
{
    // A policy in a meta tag governs only what the parser meets after it, so it has to stand
    // before the page's first script.
    const QByteArray politika = R"(<meta http-equiv="Content-Security-Policy" content="script-src 'none'">)";
    const qsizetype bas = html.indexOf("<head>");
    // 6 is the length of "<head>", so the tag lands right behind it: in "<html><head><title>" the
    // match is at 6 and the policy goes in at 12, just before "<title>". The match is exact, so a
    // head written with attributes or in capitals takes the other branch and gets the policy at
    // the very front.
    if (bas >= 0) html.insert(bas + 6, politika);
    else html.prepend(politika);
    return html;
}

// The page in PDF, or empty when no converter ran: wkhtmltopdf, else (or when it made nothing)
// chromium.
QByteArray donustur(const QByteArray& html)
{
    const QString wk = QStandardPaths::findExecutable(QStringLiteral("wkhtmltopdf"));
    QString krom;
    // The first name found on the PATH wins; once krom is set, the later names are not looked up.
    for (const char* ad : {"chromium", "chromium-browser", "google-chrome"}) {
        if (krom.isEmpty()) krom = QStandardPaths::findExecutable(QString::fromLatin1(ad));
    }
    if (wk.isEmpty() && krom.isEmpty()) return {};
    // The folder and all files in it are removed when this function returns. That is why calistir
    // hands back the bytes of the PDF and not its path.
    QTemporaryDir dizin;
    if (!dizin.isValid()) return {};
    const QString giris = dizin.filePath(QStringLiteral("belge.html"));
    const QString cikis = dizin.filePath(QStringLiteral("belge.pdf"));
    QFile f(giris);
    const QByteArray sayfa = betiksiz(html);
    // A short write counts as a failure, so a converter never gets a truncated page.
    if (!f.open(QIODevice::WriteOnly) || f.write(sayfa) != sayfa.size()) return {};
    // Closing flushes the buffered page to disk; the converter is another process and would
    // otherwise read an incomplete file.
    f.close();

    if (!wk.isEmpty()) {
        // Scripts off and no file reads: the page is the client's, pictures come inside it.
        const QByteArray pdf = calistir(wk, {QStringLiteral("-q"), QStringLiteral("--disable-javascript"), QStringLiteral("--disable-local-file-access"),
                                             QStringLiteral("--encoding"), QStringLiteral("utf-8"),
                                             QStringLiteral("-s"), QStringLiteral("A4"), QStringLiteral("-T"), QStringLiteral("12mm"),
                                             QStringLiteral("-B"), QStringLiteral("12mm"), QStringLiteral("-L"), QStringLiteral("11mm"),
                                             QStringLiteral("-R"), QStringLiteral("11mm"), giris, cikis},
                                        cikis);
        // An empty result is returned here only when there is no chromium to try. Below this point
        // krom is therefore set: either it was found next to a wkhtmltopdf that made nothing, or
        // it was the only converter, as the check above has already left when both were missing.
        if (!pdf.isEmpty() || krom.isEmpty()) return pdf;
    }
    // A profile of its own in the temporary folder: no state shared with a browser of the user.
    return calistir(krom, {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-sandbox"),
                           QStringLiteral("--no-first-run"), QStringLiteral("--disable-dev-shm-usage"),
                           QStringLiteral("--user-data-dir=") + dizin.filePath(QStringLiteral("profil")),
                           QStringLiteral("--no-pdf-header-footer"), QStringLiteral("--print-to-pdf=") + cikis,
                           QUrl::fromLocalFile(giris).toString()},
                    cikis);
}

// Two templates in one text, split by the "*-*" line: the page first, then one table row whose
// five cells match the page's five column headings. #AyarRenk# stands where CSS expects a whole
// colour, so its value must bring its own "#", while #AyarRenkRgb# sits inside rgba() and needs
// three comma-separated numbers: #1a237e would be 26, 35, 126. The raw string ends at the first
// closing parenthesis followed by a double quote, so that pair must not appear in the template.
const char* const kSablon = R"(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<title>#FisBaslikBilgi#</title>
<style>
@page { size: A4; margin: 14mm 12mm; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; box-sizing: border-box; }
body { margin: 0; font-family: 'Segoe UI', Arial, sans-serif; font-size: 11px; color: #333; }
.tm_primary_color { color: #AyarRenk#; }
.tm_medium { font-weight: 600; }
.ust { display: table; width: 100%; border-bottom: 4px solid #AyarRenk#; padding-bottom: 10px; }
.ust > div { display: table-cell; vertical-align: middle; }
.ust img { width: 110px !important; height: auto !important; margin-right: 12px; }
.baslik { text-align: right; }
.baslik h1 { margin: 0; font-size: 22px; letter-spacing: 1px; color: #AyarRenk#; }
.firma b { font-size: 14px; color: #111; }
.bilgi { display: table; width: 100%; margin: 14px 0; }
.bilgi > div { display: table-cell; width: 50%; vertical-align: top; padding: 10px 12px;
  background: rgba(#AyarRenkRgb#, 0.06); border-left: 3px solid #AyarRenk#; }
.bilgi > div + div { border-left: 14px solid #fff; }
.etiket { font-size: 9px; text-transform: uppercase; letter-spacing: 1px; color: #AyarRenk#; font-weight: bold; }
table.satirlar { width: 100%; border-collapse: collapse; }
table.satirlar th { background: #AyarRenk#; color: #fff; padding: 6px; text-align: left; font-size: 10px; }
table.satirlar td { padding: 6px; border-bottom: 1px solid rgba(#AyarRenkRgb#, 0.18); }
.sag { text-align: right !important; white-space: nowrap; }
table.toplam { width: 300px; margin: 12px 0 0 auto; border-collapse: collapse; }
table.toplam td { padding: 4px 6px; }
table.toplam tr.genel td { background: #AyarRenk#; color: #fff; font-weight: bold; font-size: 13px; }
.aciklama { margin-top: 14px; white-space: pre-line; color: #555; }
.alt { margin-top: 18px; }
</style>
</head>
<body>
<div class="ust">
  <div>#AyarLogo#</div>
  <div class="firma"><b>#AyarUnvan#</b><br>#AyarAdres# #AyarIlIlce#<br>#AyarTelefon# · #AyarEmail# · #AyarWeb#<br>V.D.: #AyarVergiDairesi# · VKN: #AyarVkn#</div>
  <div class="baslik"><h1>#FisBaslikBilgi#</h1>No: <b>#FisNo#</b><br>Tarih: <b>#FisTarihi#</b></div>
</div>
<div class="bilgi">
  <div><div class="etiket">Müşteri</div><b>#FisMusteriAdi#</b> (#FisMusteriKodu#)<br>#FisMusteriAdres#<br>#FisMusteriTelefon# · #FisMusteriMail#<br>#FisMusteriVergi#</div>
  <div><div class="etiket">Ödeme Bilgisi</div>#AyarOdemeBilgisi#</div>
</div>
<table class="satirlar">
<tr><th>Ürün / Hizmet</th><th>Marka</th><th class="sag">Miktar</th><th class="sag">Birim Fiyat (#FisDovizSimge#)</th><th class="sag">Tutar (#FisDovizSimge#)</th></tr>
#detaylar#
</table>
<table class="toplam">
<tr><td>Ara Toplam</td><td class="sag">#FisToplam# #FisDovizSimge#</td></tr>
<tr><td>KDV</td><td class="sag">#FisKdvToplam# #FisDovizSimge#</td></tr>
<tr class="genel"><td>GENEL TOPLAM</td><td class="sag">#FisGenelToplam# #FisDovizSimge#</td></tr>
<tr><td>Döviz Kuru</td><td class="sag">#FisDovizKuru# ₺</td></tr>
<tr><td>TL Karşılığı</td><td class="sag">#FisTlToplam# ₺</td></tr>
</table>
<div class="aciklama">#FisAciklama#</div>
<div class="alt">#AyarAltBlok#</div>
</body>
</html>
*-*
<tr><td>#SatirStokAdi#</td><td>#SatirStokMarka#</td><td class="sag">#SatirStokMiktar# #SatirStokBirim#</td><td class="sag">#SatirStokFiyat#</td><td class="sag">#SatirToplam#</td></tr>
)";

void install(FakeApiServer& s)
{
    s.setHandler("/api/NoAuth/PdfOlustur", [](const Istek& i) {
        const QByteArray html = QByteArray::fromStdString(i.field("data"));
        // A page of nothing but whitespace is refused before any converter is started.
        if (html.trimmed().isEmpty()) return FakeApiServer::fail(400, "Belge boş.");
        const QByteArray pdf = donustur(html);
        // A missing or failing converter is not an error to the client: it still gets a successful
        // reply with a PDF, one that says no converter is installed. Both branches give base64
        // text, so the reply has the same shape either way.
        const QString b64 = pdf.isEmpty() ? ornek::pdfBase64(QStringLiteral("Belge önizlemesi: dönüştürücü kurulu değil"))
                                          : QString::fromLatin1(pdf.toBase64());
        // ok() takes its payload as JSON, so the base64 text has to become a JSON string first.
        return FakeApiServer::ok(FakeApiServer::jsonText(b64.toStdString()));
    });
    s.setHandler("/tasarim.html", [](const Istek&) {
        // Sent as plain HTML at the root, outside "/api", with its placeholders still unfilled.
        return FakeApiServer::http(200, kSablon, "text/html; charset=utf-8");
    });
}

}  // namespace

VELOR_SAMPLE_AREA("belge", install);
