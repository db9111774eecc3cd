#pragma once

class QWidget;
class SayfaTabani;

// The pages other areas hand over (the statement, the invoice editor) as the kit page they are,
// for the report's own opener (Kit::sayfaAc); anything else is dropped and gives nullptr.
[[nodiscard]] SayfaTabani* raporAcilacakSayfa(QWidget* sayfa);
