// The spreadsheet reader of the export tests, to read the statement's file back.
#include "excel/xlsx.okuyucu.cpp"
