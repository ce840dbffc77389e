#pragma once

#include <QString>
#include <memory>

class BloqueioPastaDados;
class IFachadaVAXO;
class TIni;

// The facade of one run over the folders of the settings, opened as the
// command needs it. A command that writes the data folder holds the folder's
// lock for the whole run (refused at once, changing nothing, while another
// running copy holds it) and writes what it saved as one whole at the end,
// only when it succeeds. A command that reads writes nothing into the folder
// beside a running copy; alone there, it only finishes a save that an
// earlier run left half done.
class SessaoCli {
public:
    explicit SessaoCli(const TIni& ini);
    ~SessaoCli();

    // The first call of either decides how the folder is opened.
    IFachadaVAXO& paraEscrita();
    IFachadaVAXO& paraLeitura();
    // The facade when one was opened; null otherwise.
    IFachadaVAXO* aberta() const { return fachada_.get(); }
    // Writes what the command saved (nothing for a reading run).
    void concluir();

private:
    const TIni& ini_;
    std::unique_ptr<BloqueioPastaDados> bloqueio_;
    std::shared_ptr<IFachadaVAXO> fachada_;
    bool escrita_ = false;
};
