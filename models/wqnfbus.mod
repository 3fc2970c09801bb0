Tracova_MODEL_V 1.3

modelname : WQN_FBUS
modelflag : 0
seqevents : 4
samplingfrequences : (1) 200000000

setupindex (16) : 240 253 254 245 0 1 4 5 6 7 8 9 10 14 253 255
statelistindex (16) : 240 253 254 245 0 1 4 5 6 7 8 9 10 14 253 255
timinglistindex (16) : 240 253 254 245 0 1 4 5 6 7 8 9 10 14 253 255
waveindex (14) : 254 245 17 18 0 1 2 3 4 5 6 10 253 255

maxwaveindex : 19
samplewidth : 13
qtybyte : 13

address bytes (0) : null null
data bytes (0) : null null
adda bytes (8) : 7 6 5 4 3 2 1 0 AD63:0 Bits:|AD63*..AD00*
reltime bytes (0) :
abstime bytes (0) :

wave bytes (3) : 10 11 12
    AS*       AK*       AI*       DS*       DK*       DI*       ET*       RE*       00
    RQ0*      RQ1*      GR*       PE*       CA0*      CA1*      CA2*      CP*       00
    ExtIn0    null      null      null      null      null      null      null      00

fielddefinitions (18) :
CM7:0       Bits:|CM7*..CM0*,|1|is|asserted 1 0701a (8) 64 65 66 67 68 69 70 71  0
ST7:0       Bits:|ST7*..ST0*,|1|is|asserted 1 0701a (8) 72 73 74 75 76 77 78 79  0
CA2:0*      Bits:|CA2*..CA0*                1 0301c (3) 92 93 94  0
search      null                            0 00004 (1) 103  0
AS*         Bits:|AS*                       0 03004 (1) 80  0
AK*         Bits:|AK*                       0 03004 (1) 81  0
AI*         Bits:|AI*                       0 03004 (1) 82  0
DS*         Bits:|DS*                       0 03004 (1) 83  0
DK*         Bits:|DK*                       0 03004 (1) 84  0
DI*         Bits:|DI*                       0 03004 (1) 85  0
ET*         Bits:|ET*                       0 03004 (1) 86  0
RE*         Bits:|RE*                       0 03004 (1) 87  0
RQ0*        Bits:|RQ0*                      0 03004 (1) 88  0
RQ1*        Bits:|RQ1*                      0 03004 (1) 89  0
GR*         Bits:|GR*                       0 03004 (1) 90  0
PE*         Bits:|PE*                       0 03004 (1) 91  0
CP*         Bits:|CP*                       0 03004 (1) 95  0
ExtIn0      Bits:|ExtIn0                    0 03004 (1) 96  0
