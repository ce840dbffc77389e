#pragma once

#include <QString>

// The optional log file "VAXO.TXT" in the application folder, written only
// when the preference "EfetuarLog" is set. It is emptied when it has grown
// past kTamanhoMaximo bytes. Writing never fails.
class LogVaxo {
public:
    static constexpr qint64 kTamanhoMaximo = 1'000'000;
    static constexpr const char* kNomeArquivo = "VAXO.TXT";

    static void gravar(const QString& mensagem);
    // The same, into a given file, whatever the preference says.
    static void gravarEm(const QString& caminho, const QString& mensagem);
};
