#pragma once

#include "model/IdDeclaracao.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class IFachadaVAXO;

// The prepared data of one size, built once by a process of its own (so the
// generation never counts in a benchmark's memory): a data folder with a
// full and a simplified declaration of that many items per list, the
// delivery file and the backup copy of each. A benchmark works on a copy of
// the data folder, so what it writes never reaches the next one.
class CenarioBench {
public:
    static inline const QString kCPFCompleta = QStringLiteral("11144477735");
    static inline const QString kCPFSimplificada = QStringLiteral("12345678909");

    // Builds the prepared data of that size under pasta, unless a previous
    // run left it whole.
    static void preparar(const QString& pasta, int itens, const QString& dirTabelas);

    // Opens a copy of the prepared data of that size (preparing it first
    // when it is missing) with a facade over the copy.
    CenarioBench(const QString& pasta, int itens, const QString& dirTabelas);
    ~CenarioBench();

    IFachadaVAXO& fachada() const { return *fachada_; }
    const std::shared_ptr<IFachadaVAXO>& fachadaPtr() const { return fachada_; }
    IdDeclaracaoPtr identidade(bool completa) const;

    // The copy's data folder, and the declaration's documents in it.
    QString dirDados() const;
    QString caminhoDEC(bool completa) const;
    QString caminhoGC(bool completa) const;
    QString caminhoVC(bool completa) const;
    // The prepared delivery file and backup copy (never written to).
    QString caminhoEntrega(bool completa) const;
    QString caminhoCopia(bool completa) const;
    // A folder of the copy where the benchmarks write their files.
    QString dirSaida() const;

    static QString cpf(bool completa) { return completa ? kCPFCompleta : kCPFSimplificada; }

private:
    static QString pastaDoTamanho(const QString& pasta, int itens);
    static QString nomeArquivo(bool completa, const QString& extensao);

    QString origem_;
    QTemporaryDir copia_;
    std::shared_ptr<IFachadaVAXO> fachada_;
};
