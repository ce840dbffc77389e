/*
 * Writes a declaration's delivery file or its backup copy. The identity is kept in id_,
 * montarNomeArquivo checks the folder and the CPF and builds the path, and
 * RepositorioDeclaracaoCentralTXT writes the declaration family into that path. Before an existing
 * backup copy is replaced, the code asks through the confirmation callback.
 */
#include "GeradorTXT.h"

#include "LeiautesTXT.h"
#include "RepositorioDeclaracaoCentralTXT.h"

#include "core/Excecao.h"
#include "core/FmtMsgErr.h"
#include "tables/Validador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kArquivoTeste = QStringLiteral("TEste.tst");

} // namespace

GeradorTXT::GeradorTXT(IFachadaVAXO& fachada, Confirmacao confirmarSubstituicao)
    : fachada_(fachada)
    , confirmarSubstituicao_(std::move(confirmarSubstituicao))
{
}

void GeradorTXT::verificarPasta(const QString& pasta)
{
    // A file created and removed again tells whether the folder takes the
    // declaration before anything of it is built.
    QFile teste(QDir(pasta).filePath(kArquivoTeste));
    // If the test file cannot be created or cannot be removed, the existence of the folder as a
    // directory decides which error is raised: a missing folder, or a medium that takes no
    // writing.
    if (teste.open(QIODevice::WriteOnly)) {
        teste.close();
        if (teste.remove())
            return;
    }
    if (!QFileInfo(pasta).isDir())
        throw Excecao(QStringLiteral("Pasta de gravação não encontrada: ") + pasta + QStringLiteral("."));
    throw Excecao(QStringLiteral("Meio magnético com defeito ou protegido contra gravação!"));
}

QString GeradorTXT::montarNomeArquivo(bool copia, const QString& pasta) const
{
    // gerarDeclaracao and gerarCopia set id_ before calling this; without it there is no CPF to
    // check or to name the file by.
    if (!id_)
        throw EChamadaInvalida(QStringLiteral("Nenhuma declaração em gravação."));
    verificarPasta(pasta);
    const QString cpf = id_->getCPF();
    // A CPF that Validador refuses is reported again with its value, so the message names the
    // declaration's CPF.
    try {
        Validador::validarCPF(cpf);
    } catch (const Excecao&) {
        throw Excecao(QStringLiteral("CPF da Identificacao da Declaracao inválido: ") + cpf);
    }
    return nomeArquivo(*id_, copia, pasta);
}

QString GeradorTXT::nomeArquivo(const IdDeclaracao& id, bool copia, const QString& pasta)
{
    QString nome = pasta;
    if (!nome.endsWith(u'/') && !nome.endsWith(u'\\'))
        nome += u'/';
    // E.g. folder "dec", an original declaration and copia false give "dec/" + CPF +
    // "-VAXO-2003-2002-ORIGI.DEC".
    nome += id.getCPF() + QStringLiteral("-VAXO-2003-2002-");
    nome += id.getRetificadora() == kFlagSim ? QStringLiteral("RETIF.") : QStringLiteral("ORIGI.");
    nome += copia ? QStringLiteral("DBK") : QStringLiteral("DEC");
    return nome;
}

QString GeradorTXT::gerarDeclaracao(const IdDeclaracao& id, const QString& pasta)
{
    id_ = std::make_shared<IdDeclaracao>(id);
    const QString caminho = montarNomeArquivo(false, pasta);
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, caminho);
    repositorio.gravarDeclaracao(id);
    return caminho;
}

QString GeradorTXT::perguntaSubstituirCopia(const IdDeclaracao& id, const QString& pasta)
{
    return FmtMsgErr(
        QStringLiteral("Já existe uma cópia de segurança para a declaração do contribuinte %s na seguinte pasta: "
                       "%s O prosseguimento desta cópia apagará o arquivo anterior. Deseja continuar? "),
        {id.getCPFFormatado(), pasta});
}

bool GeradorTXT::gerarCopia(const IdDeclaracao& id, const QString& pasta)
{
    id_ = std::make_shared<IdDeclaracao>(id);
    const QString caminho = montarNomeArquivo(true, pasta);
    if (QFile::exists(caminho)) {
        // With no callback, or when it answers false, nothing is written and true reports the
        // refusal; false means the copy was written.
        if (!confirmarSubstituicao_ || !confirmarSubstituicao_(perguntaSubstituirCopia(id, pasta)))
            return true;
    }
    RepositorioDeclaracaoCentralTXT repositorio(fachada_, LeiautesTXT::kFamiliaDeclaracao, caminho);
    repositorio.gravarCopia(id);
    return false;
}
