#pragma once

#include <QByteArray>

#include <optional>

class QFile;

// A file read whole, as the program reads the files it keeps whole in memory
// (the declaration's documents, delivery files, backup copies): a buffer of
// the file's size (a large one set apart, see PoliticaMemoria), filled by
// one read, and whatever the file grew by meanwhile taken after.
class LeituraArquivo {
public:
    // The bytes of a file already open for reading; nothing when a read
    // fails half-way, which would leave part of it.
    static std::optional<QByteArray> ler(QFile& aberto);
};
