/*
 * Loads the program's INI settings from the start-time working directory as one shared object that
 * obter builds on first demand and hands to every caller while any of them still holds it. The
 * constructor fixes the folders and the show-errors flag once. Each folder comes from section Dir
 * when set there and from a default otherwise, and relative settings are resolved against the
 * working directory. Preferences, the receipt key and the gateway values are read from the file on
 * each call, and preference writes go straight to the file.
 */
#include "TIni.h"

#include "Excecao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kDir = QStringLiteral("Dir");
const QString kPreferencias = QStringLiteral("Preferencias");

QString comSeparador(const QString& pasta)
{
    // Ensures one trailing slash so folders can be joined by plain concatenation: "Dados" becomes
    // "Dados/", and "Dados/" stays as it is.
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

} // namespace

std::shared_ptr<TIni> TIni::obter()
{
    // Held weakly, so once the last shared_ptr is dropped the object is freed, and the next call
    // builds a new one that rereads the file and the current directory.
    static std::weak_ptr<TIni> instancia;
    std::shared_ptr<TIni> existente = instancia.lock();
    if (!existente) {
        // The constructor is private, so make_shared cannot reach it; the object is built with new
        // inside this member instead.
        existente.reset(new TIni(QDir::currentPath()));
        instancia = existente;
    }
    return existente;
}

// ini_ is built from diretorioTrabalho_, which works only because diretorioTrabalho_ is declared
// before ini_ in the class; members are initialised in declaration order.
TIni::TIni(const QString& diretorioTrabalho)
    : diretorioTrabalho_(comSeparador(diretorioTrabalho)),
      ini_(diretorioTrabalho_ + QString::fromLatin1(kNomeArquivo))
{
    // The default data and tables folders hang off the working directory, not
    // off a configured application folder.
    dirAplicacao_ = pasta(QStringLiteral("DirAplicacao"), diretorioTrabalho_);
    dirDados_ = pasta(QStringLiteral("DirDados"), diretorioTrabalho_ + QStringLiteral("Dados/"));
    // The executable's folder is known only once the application object
    // exists; before it, the working directory's tables are the default.
    const QString executavel = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    dirTabBases_ = pasta(QStringLiteral("DirTabBases"), pastaTabelasPadrao(diretorioTrabalho_, executavel));
    dirSistema_ = pasta(QStringLiteral("DirSistema"), QStringLiteral("/etc/"));
    // Read once here, so a change to the file takes effect only when a new instance is built.
    exibeExcecao_ = ini_.lerBooleano(QStringLiteral("Excecao"), QStringLiteral("Status"));
}

QString TIni::pastaTabelasPadrao(const QString& diretorioTrabalho, const QString& diretorioExecutavel)
{
    const QString doTrabalho = comSeparador(diretorioTrabalho) + QStringLiteral("TabelasBase/");
    if (QFileInfo(doTrabalho).isDir() || diretorioExecutavel.isEmpty())
        return doTrabalho;
    const QDir executavel(diretorioExecutavel);
    // Candidates are relative to the executable's folder and cleanPath folds the "..": an
    // executable in /opt/v/bin gives /opt/v/share/vaxo2003/TabelasBase/ as the second candidate.
    for (const QString& candidata : {QStringLiteral("TabelasBase"), QStringLiteral("../share/vaxo2003/TabelasBase")}) {
        const QString caminho = QDir::cleanPath(executavel.absoluteFilePath(candidata));
        if (QFileInfo(caminho).isDir())
            return comSeparador(caminho);
    }
    return doTrabalho;
}

// An absent or empty setting yields the default exactly as given, without going through resolver.
// A set value is resolved, so "dados" becomes an absolute folder.
QString TIni::pasta(const QString& chave, const QString& padrao) const
{
    const QString valor = ini_.lerTexto(kDir, chave);
    if (valor.isEmpty())
        return padrao;
    return resolver(valor);
}

// absoluteFilePath leaves absolute paths unchanged. With working directory "/home/u/", "dados"
// gives "/home/u/dados/" and "../x" gives "/home/x/".
QString TIni::resolver(const QString& pasta) const
{
    // A relative folder is taken from the working directory at start, not from
    // wherever the process happens to be later.
    return comSeparador(QDir::cleanPath(QDir(diretorioTrabalho_).absoluteFilePath(pasta)));
}

void TIni::substituirDirDados(const QString& pasta)
{
    dirDados_ = resolver(pasta);
}

void TIni::substituirDirTabBases(const QString& pasta)
{
    dirTabBases_ = resolver(pasta);
}

bool TIni::getOrdPorCPF() const
{
    return ini_.lerBooleano(kPreferencias, QStringLiteral("OrdPorCPF"));
}

void TIni::setOrdPorCPF(bool valor)
{
    gravarPreferencia("OrdPorCPF", valor);
}

bool TIni::getOrdDescendente() const
{
    return ini_.lerBooleano(kPreferencias, QStringLiteral("OrdDescendente"));
}

void TIni::setOrdDescendente(bool valor)
{
    gravarPreferencia("OrdDescendente", valor);
}

bool TIni::getPendenciaAberta() const
{
    return ini_.lerBooleano(kPreferencias, QStringLiteral("PendenciaAberta"));
}

bool TIni::getEfetuarLog() const
{
    return ini_.lerBooleano(kPreferencias, QStringLiteral("EfetuarLog"));
}

QString TIni::getChaveAssinaturaRecibo() const
{
    const QString chave = ini_.lerTexto(QStringLiteral("Recibo"), QStringLiteral("ChaveAssinatura"));
    // An empty value counts as absent, so the setting cannot be cleared to an empty key.
    return chave.isEmpty() ? QString::fromLatin1(kChaveAssinaturaPadrao) : chave;
}

QString TIni::lerGateway(const char* chave, const char* padrao) const
{
    // Shared by the three gateway getters; an empty value falls back to the given default.
    const QString valor = ini_.lerTexto(QStringLiteral("Gateway"), QString::fromLatin1(chave));
    return valor.isEmpty() ? QString::fromLatin1(padrao) : valor;
}

QString TIni::getEnderecoGateway() const
{
    return lerGateway("Endereco", kEnderecoGatewayPadrao);
}

QString TIni::getSiteFabricante() const
{
    return lerGateway("SiteFabricante", kSiteFabricantePadrao);
}

QString TIni::getValorGateway() const
{
    return lerGateway("Valor", kValorGatewayPadrao);
}

void TIni::gravarPreferencia(const char* chave, bool valor)
{
    // A preference that cannot be written is simply not remembered.
    try {
        // Only EEntradaSaida is swallowed here; any other exception from the write reaches the
        // caller.
        ini_.gravarBooleano(kPreferencias, QString::fromLatin1(chave), valor);
    } catch (const EEntradaSaida&) {
    }
}
