#pragma once

// Writes, for the tests only, the export files of the sibling programs that
// this program imports: the foreign-currency program's (header "MO" and the
// records "70" to "78") and the monthly-payment and rural bookkeeping
// programs' (lines of 55 characters). The files are Windows-1252 with CR LF,
// as those programs leave them.

#include "core/Cp1252.h"
#include "core/Formatador.h"
#include "delivery/FabricaGravacaoVCambial.h"
#include "delivery/HashAdaptor.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVCTXT.h"
#include "model/CadastroVariacaoCambial.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace EscritorExportacoesTeste {

using Campos = QList<QPair<QString, QString>>;

inline QByteArray bytes(const QStringList& linhas)
{
    QByteArray conteudo;
    for (const QString& linha : linhas)
        conteudo += Cp1252::codificar(linha) + "\r\n";
    return conteudo;
}

inline bool gravar(const QString& caminho, const QStringList& linhas)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return arquivo.write(bytes(linhas)) >= 0;
}

// The control the foreign-currency records end with: over the normalised
// line without its last ten characters.
inline QString comControle(const QString& semControle)
{
    return semControle + HashAdaptor::crcTexto(Formatador::normalizaTexto(semControle));
}

// The line with its last ten characters replaced by the right control.
inline QString recalcularControle(const QString& linha)
{
    return comControle(linha.left(linha.size() - 10));
}

// The header "MO" of the foreign-currency export, 221 characters.
inline QString headerVC(const QString& cpf, const QString& sistema = QStringLiteral("MOKA2002"))
{
    QString linha = sistema.leftJustified(8).left(8);
    linha += QStringLiteral("2002");                                  // ANO
    linha += QStringLiteral("S0 ");                                   // IN_COMPLETA, IN_RETIFICADORA, CD_SITESP
    linha += cpf.leftJustified(11).left(11);                          // NR_CPF
    linha += QStringLiteral("   ");                                   // FILLER1
    linha += QStringLiteral("Ana Conceição Souza").leftJustified(60); // NM_NOME
    linha += QStringLiteral("    ");                                  // FILLER2
    linha += QStringLiteral("00394460000141");                        // CGC_SW
    linha += QStringLiteral("100");                                   // NR_VERSAO
    linha += QStringLiteral("INSTALACAO-TESTE").leftJustified(28);    // NR_INSTALACAO
    linha += QStringLiteral("N1F");                                   // IN_MULT_VOL, IN_MIDIA, IN_TIPO_CONT
    linha += QStringLiteral("0123456789");                            // NR_HASH
    linha += QString(6, u' ');                                        // FILLER3
    linha += QStringLiteral("5");                                     // VERSAO_WINDOWS
    linha += QString(53, u' ');                                       // FILLER4
    linha += QStringLiteral("0000000000");                            // NR_CONTROLE
    return linha;
}

// One record "70" to "78" with the given fields (the others empty, zero or
// "N" for the indicators), its control worked out.
inline QString linhaVC(const QString& tipo, const QString& cpf, const Campos& campos)
{
    TRegistroVCTXT registro(tipo);
    for (auto& campo : registro.getCampos())
        if (campo.getCampo().getTipo() == u"I")
            campo.getCampo().setTexto(QStringLiteral("N"));
    registro.campo(QStringLiteral("NR_CPF")).setTexto(cpf);
    for (const auto& [nome, valor] : campos)
        registro.campo(nome).setTexto(valor);
    return recalcularControle(registro.getLinha());
}

// The records of a filled demonstrative, as the foreign-currency program
// would export them.
inline QStringList linhasVC(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id)
{
    QStringList linhas;
    for (const auto& registro : FabricaGravacaoVCambial::criarRegistros(cadastro, id))
        linhas << recalcularControle(registro->getLinha());
    return linhas;
}

// One line of the monthly-payment or rural export: code, month, description,
// amount text and check field in their columns, 55 characters.
inline QString linhaMensal(const QString& codigo, const QString& mes, const QString& valor,
                           const QString& descricao = QStringLiteral("Lançamento do mês"))
{
    return codigo.leftJustified(4).left(4) + mes.leftJustified(2).left(2) + descricao.leftJustified(30).left(30)
        + valor.rightJustified(14).left(14) + QStringLiteral("A1B2C");
}

} // namespace EscritorExportacoesTeste
