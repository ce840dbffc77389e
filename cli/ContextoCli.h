#pragma once

class SaidaCli;
class SessaoCli;
class TIni;

// What every command of a run shares: its output, its facade and the
// settings with the folders given on the line.
struct ContextoCli {
    const SaidaCli& saida;
    SessaoCli& sessao;
    const TIni& ini;
};
