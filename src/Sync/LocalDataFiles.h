// The files the user chooses for an export or an import, with the texts the settings page
// shows. An export is written atomically and readable by its owner only.
#pragma once

#include <QByteArray>
#include <QString>

namespace Platform {
template <class T, class E> class Result;
}

namespace LocalDataFiles {

// "Arquivo exportado: " with the file's name, or "Falha ao exportar: " with the reason.
QString writeExport(const QString& path, const QByteArray& bytes);

// The file's text (decodedImportText: UTF-8, or Latin-1 as Portuguese spreadsheets save),
// or "Falha ao ler " with the file's name, ": " and the reason, among them a file larger
// than the import limit, which is not read.
Platform::Result<QString, QString> readImport(const QString& path);

} // namespace LocalDataFiles
