/*
 * Keeps one configuration record and an off-line flag for the whole program and answers questions
 * about product, option boards and board revision from them. `tracer_config` hands out the record
 * itself, so option flags written through it get neither the off-line mark nor the renaming that
 * `set_piggy` adds.
 */
#include "records/tracer_config.h"

#include "records/model_catalogue.h"
#include "records/model_file.h"

namespace tracova {

namespace {

TracerConfig config;
bool tracer_offline = true;

} // namespace

TracerConfig& tracer_config()
{
    return config;
}

bool check_offline()
{
    return tracer_offline;
}

void set_offline(bool offline)
{
    tracer_offline = offline;
}

MainProduct get_mainproduct()
{
    return config.main_product;
}

void set_mainproduct(MainProduct product)
{
    config.main_product = product;
}

bool isZQF()
{
    return config.main_product == MainProduct::Zqf;
}

bool isKRN()
{
    return config.main_product == MainProduct::Krn;
}

bool isDQX()
{
    return config.main_product == MainProduct::Dqx;
}

bool isKRNM()
{
    return config.main_product == MainProduct::Krnm;
}

bool isKRN752()
{
    return config.main_product == MainProduct::Krn752;
}

bool isKRNC752()
{
    return config.main_product == MainProduct::Krnc752;
}

bool isKRNAll()
{
    return isKRN() || isDQX() || isKRNM() || is_pci_board();
}

bool is_pci_board()
{
    return isKRN752() || isKRNC752();
}

int get_simp2()
{
    return config.sim_p2;
}

void set_simp2(int choice)
{
    config.sim_p2 = choice;
}

bool isPiggy(PiggybackFlags mask)
{
    return (config.option_flags & mask) != 0;
}

PiggybackOptions get_piggy()
{
    return {config.option_flags, config.option_value};
}

void set_piggy(PiggybackFlags flags, std::uint16_t value)
{
    // The mark reflects the state at this call; a later `set_offline` leaves the stored flags
    // alone.
    config.option_flags = tracer_offline ? flags | piggy::kOffLineOrExerciser : flags;
    config.option_value = value;
    // Nothing is renamed while the VME entry has no model.
    if (const auto& vme = model_info(ModelId::Vme).model)
        update_wave_names(*vme);
}

std::uint8_t get_tracerID()
{
    return config.tracer_id;
}

void set_tracerID(std::uint8_t id)
{
    config.tracer_id = id;
}

bool isECO(char revision, std::uint8_t eco)
{
    // The signed casts make the order of revisions the same whether or not plain `char` is signed.
    const auto fitted = static_cast<signed char>(config.pcb_revision);
    const auto wanted = static_cast<signed char>(revision);
    // A board at B level 0 passes for A level 5, since a later revision outranks any level; one at
    // A level 3 fails for A level 4.
    return fitted > wanted || (fitted == wanted && config.eco_level >= eco);
}

} // namespace tracova
