/*
 * Builds the field list of a slot spin record on the first call and hands out that same object on
 * later calls.
 */
#include "model/Solt3x3Data.h"

const RecordDescriptor& Solt3x3Data::descriptor() {
    // Has to precede d, which is given its address; as a static it is still there whenever d is
    // used.
    static const Solt3x3Data defaults;
    static const RecordDescriptor d("Solt3x3Data", &defaults,
                                    {
                                        NF_FIELD(Solt3x3Data, PlayerName),
                                        NF_FIELD(Solt3x3Data, ID),
                                        NF_FIELD(Solt3x3Data, PlayerTime),
                                        NF_FIELD(Solt3x3Data, PlayCoin),
                                        NF_FIELD(Solt3x3Data, Getline),
                                        NF_FIELD(Solt3x3Data, GetCoin),
                                    });
    return d;
}
