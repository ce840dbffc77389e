// The record layouts of the capital-gains program's export file, declared
// once, in the order of their fields. Each line: field name, kind code.
#include "LeiautesMovoTXT.h"

namespace {

using C = TRegistroTXT::CampoLeiaute;

constexpr C kMO[] = {     // 219 characters
    {"SISTEMA", "C8"},                // 1-8 system code, "MOVO2002"
    {"ANO", "C4"},                    // 9-12 year
    {"FILLER1", "C2"},                // 13-14
    {"SITESP", "N1"},                 // 15
    {"NR_CPF", "N11"},                // 16-26 declarant's CPF
    {"FILLER2", "C3"},                // 27-29
    {"NM_NOME", "C60"},               // 30-89 declarant's name
    {"CGCSW", "N14"},                 // 90-103
    {"NR_VERSAO", "N3"},              // 104-106
    {"NR_INSTALACAO", "C28"},         // 107-134
    {"CD_FINALIDADE", "C2"},          // 135-136
    {"NR_ERROS", "N3"},               // 137-139
    {"NR_AVISOS", "N3"},              // 140-142
    {"FILLER3", "C67"},               // 143-209
    {"NR_CONTROLE", "N10"},           // 210-219
};

constexpr C k16[] = {      // 148 characters: the yearly totals
    {"NR_REG", "C2"},                 // 1-2 "16"
    {"NR_CPF", "C11"},                // 3-13
    {"NM_NOME", "C60"},               // 14-73
    {"VR_EXCLUSIVO", "N13,2"},        // 74-86
    {"VR_PEQUENO", "N13,2"},          // 87-99
    {"VR_UNICOIMOVEL", "N13,2"},      // 100-112
    {"VR_REDUCAO", "N13,2"},          // 113-125
    {"VR_IMPOSTOPAGO", "N13,2"},      // 126-138
    {"NR_CONTROLE", "N10"},           // 139-148
};

constexpr C k60[] = {     // 560 characters: an immovable asset
    {"NR_REG", "C2"},                 // 1-2 "60"
    {"NR_CPF", "C11"},                // 3-13
    {"NR_ITEM", "N2"},                // 14-15 item number, key of its "63", "64" and "66"
    {"NR_ADQUIR", "C14"},             // 16-29 buyer's CNPJ or CPF
    {"NM_ADQUIR", "C60"},             // 30-89 buyer's name
    {"TX_BEM", "C152"},               // 90-241 description of the asset
    {"TX_OPER", "C43"},               // 242-284 description of the operation
    {"NM_LOGRA", "C40"},              // 285-324 street
    {"NR_NUMERO", "C6"},              // 325-330 house number
    {"NM_COMPLEM", "C21"},            // 331-351 complement
    {"NM_BAIRRO", "C20"},             // 352-371 district
    {"NR_CEP", "C8"},                 // 372-379 postal code
    {"NM_MUNICIP", "C20"},            // 380-399 municipality
    {"SG_UF", "C2"},                  // 400-401 state
    {"VR_CUSTO", "N13,2"},            // 402-414
    {"VR_RESULTVISTA", "N13,2"},      // 415-427 result of the sale at once
    {"IN_PERCENTUNICO", "I1"},        // 428 a single reduction percentage
    {"VR_REDUNICO", "N5,2"},          // 429-433 that percentage
    {"VR_REDUCAO", "N13,2"},          // 434-446 deferred reduction; the single reduction's value
    {"VR_RESULTREDUZIDO", "N13,2"},   // 447-459
    {"IN_PRAZO", "I1"},               // 460 sale in instalments
    {"VR_RESULTPRAZO", "N13,2"},      // 461-473
    {"VR_GANHODECAPITAL", "N13,2"},   // 474-486
    {"VR_IMPOSTODEVIDO", "N13,2"},    // 487-499
    {"VR_ISENTO", "N13,2"},           // 500-512
    {"VR_EXCLUSIVO", "N13,2"},        // 513-525
    {"VR_IMPOSTOPAGO", "N13,2"},      // 526-538
    {"IN_P1", "I1"},                  // 539 reduction for enlargement or refurbishment
    {"IN_P2", "I1"},                  // 540 reduction for an acquisition in instalments
    {"IN_BAIXO", "I1"},               // 541 set of assets of low value
    {"IN_OUTRIMO", "I1"},             // 542 owns another property
    {"IN_OUTRALI", "I1"},             // 543 another sale
    {"IN_PEQUENOVALOR", "I1"},        // 544 exempt as of small value
    {"IN_UNICOIMOVEL", "I1"},         // 545 the only property
    {"IN_FICHAIDENT", "I1"},          // 546-550 the sheets filled in the other program
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_FICHAREDUCAO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHACALCULO", "I1"},
    {"NR_CONTROLE", "N10"},           // 551-560
};

constexpr C k61[] = {     // 382 characters: a movable asset
    {"NR_REG", "C2"},                 // 1-2 "61"
    {"NR_CPF", "C11"},                // 3-13
    {"NR_ITEM", "N2"},                // 14-15 item number, key of its "63" and "66"
    {"NR_ADQUIR", "C14"},             // 16-29
    {"NM_ADQUIR", "C60"},             // 30-89
    {"TX_BEM", "C152"},               // 90-241
    {"TX_OPER", "C20"},               // 242-261
    {"VR_CUSTO", "N13,2"},            // 262-274
    {"VR_RESULTVISTA", "N13,2"},      // 275-287
    {"IN_PRAZO", "I1"},               // 288
    {"VR_RESULTPRAZO", "N13,2"},      // 289-301
    {"VR_GANHODECAPITAL", "N13,2"},   // 302-314
    {"VR_IMPOSTODEVIDO", "N13,2"},    // 315-327
    {"VR_ISENTO", "N13,2"},           // 328-340
    {"VR_EXCLUSIVO", "N13,2"},        // 341-353
    {"VR_IMPOSTOPAGO", "N13,2"},      // 354-366
    {"IN_BAIXO", "I1"},               // 367
    {"IN_PEQUENOVALOR", "I1"},        // 368
    {"IN_FICHAIDENT", "I1"},          // 369-372
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHACALCULO", "I1"},
    {"NR_CONTROLE", "N10"},           // 373-382
};

constexpr C k62[] = {     // 341 characters: a shareholding
    {"NR_REG", "C2"},                 // 1-2 "62"
    {"NR_CPF", "C11"},                // 3-13
    {"NR_ITEM", "N2"},                // 14-15 item number, key of its "65" and "66"
    {"NR_ADQUIR", "C14"},             // 16-29
    {"NM_ADQUIR", "C60"},             // 30-89
    {"NR_SOC", "N14"},                // 90-103 company's CNPJ
    {"NM_SOC", "C60"},                // 104-163
    {"NM_CIDADE", "C20"},             // 164-183
    {"SG_UF", "C2"},                  // 184-185
    {"DT_ALIEN", "N8"},               // 186-193 ddmmyyyy
    {"VR_ALIEN", "N13,2"},            // 194-206
    {"VR_IMPOSTO", "N13,2"},          // 207-219 not used
    {"VR_CUSTO", "N13,2"},            // 220-232
    {"VR_RESULTVISTA", "N13,2"},      // 233-245
    {"IN_PRAZO", "I1"},               // 246
    {"VR_RESULTPRAZO", "N13,2"},      // 247-259
    {"VR_GANHODECAPITAL", "N13,2"},   // 260-272
    {"VR_IMPOSTODEVIDO", "N13,2"},    // 273-285
    {"VR_ISENTO", "N13,2"},           // 286-298
    {"VR_EXCLUSIVO", "N13,2"},        // 299-311
    {"VR_IMPOSTOPAGO", "N13,2"},      // 312-324
    {"IN_BAIXO", "I1"},               // 325
    {"IN_PEQUENOVALOR", "I1"},        // 326
    {"IN_FICHAIDENT", "I1"},          // 327-331
    {"IN_FICHACUSTO", "I1"},
    {"IN_FICHAAPURACAO", "I1"},
    {"IN_FICHAPRAZO", "I1"},
    {"IN_FICHACALCULO", "I1"},
    {"NR_CONTROLE", "N10"},           // 332-341
};

constexpr C k63[] = {     // 94 characters: the sale of an immovable or movable asset
    {"NR_REG", "C2"},                 // 1-2 "63"
    {"NR_CPF", "C11"},                // 3-13
    {"CD_NATUR", "N1"},               // 14 1 immovable, 2 movable
    {"NR_ITEM", "N2"},                // 15-16
    {"DT_AQUIS", "N8"},               // 17-24 ddmmyyyy
    {"DT_ALIEN", "N8"},               // 25-32 ddmmyyyy
    {"VR_ALIEN", "N13,2"},            // 33-45
    {"VR_PAGO", "N13,2"},             // 46-58 not read
    {"VR_IMPOSTO", "N13,2"},          // 59-71 tax paid, taken when above 0
    {"VR_CUSTPERMUTA", "N13,2"},      // 72-84 immovable assets only
    {"NR_CONTROLE", "N10"},           // 85-94
};

constexpr C k64[] = {     // 78 characters: one reduction line of an immovable asset
    {"NR_REG", "C2"},                 // 1-2 "64"
    {"NR_CPF", "C11"},                // 3-13
    {"NR_ITEM", "N2"},                // 14-15
    {"NR_ANO", "N4"},                 // 16-19
    {"VR_PARCELA", "N13,2"},          // 20-32
    {"PC_COEF", "N5,2"},              // 33-37
    {"VR_PASRED", "N13,2"},           // 38-50
    {"PC_REDUC", "N5,2"},             // 51-55
    {"VR_REDUC", "N13,2"},            // 56-68
    {"NR_CONTROLE", "N10"},           // 69-78
};

constexpr C k65[] = {      // 62 characters: the cost of one kind of share
    {"NR_REG", "C2"},                 // 1-2 "65"
    {"NR_CPF", "C11"},                // 3-13
    {"NR_ITEM", "N2"},                // 14-15
    {"CD_ESPECIE", "N1"},             // 16 kind of share
    {"QT_ALIEN", "N10"},              // 17-26 quantity sold
    {"VR_PONDER", "N13,4"},           // 27-39 weighted average cost, four decimals
    {"VR_CUSTO", "N13,2"},            // 40-52
    {"NR_CONTROLE", "N10"},           // 53-62
};

constexpr C k66[] = {     // 85 characters: one month of a sale in instalments
    {"NR_REG", "C2"},                 // 1-2 "66"
    {"NR_CPF", "C11"},                // 3-13
    {"CD_NATUR", "N1"},               // 14 1 immovable, 2 movable, 3 shareholding
    {"NR_ITEM", "N2"},                // 15-16
    {"NR_MES", "N2"},                 // 17-18
    {"VR_RECEB", "N13,2"},            // 19-31
    {"PC_DIFER", "N5,2"},             // 32-36
    {"VR_GANHO", "N13,2"},            // 37-49
    {"VR_IMPDEV", "N13,2"},           // 50-62
    {"VR_IMPPAGO", "N13,2"},          // 63-75
    {"NR_CONTROLE", "N10"},           // 76-85
};

constexpr int kF = LeiautesMovoTXT::kFamiliaMovo;

constexpr LeiauteRegistroTXT kLeiautes[] = {
    {kF, "MO", 219, kMO},
    {kF, "16", 148, k16},
    {kF, "60", 560, k60},
    {kF, "61", 382, k61},
    {kF, "62", 341, k62},
    {kF, "63", 94, k63},
    {kF, "64", 78, k64},
    {kF, "65", 62, k65},
    {kF, "66", 85, k66},
};

} // namespace

const LeiauteRegistroTXT* LeiautesMovoTXT::procurar(const QString& tipo)
{
    for (const LeiauteRegistroTXT& leiaute : kLeiautes)
        if (tipo == QLatin1String(leiaute.tipo))
            return &leiaute;
    return nullptr;
}

std::span<const LeiauteRegistroTXT> LeiautesMovoTXT::todos()
{
    return kLeiautes;
}
