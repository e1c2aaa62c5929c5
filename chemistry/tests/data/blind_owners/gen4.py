import os
# Round 4: the kind-matched "own" value that is really another thing's (two things of one kind).
import json
exec(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gen.py')).read().split("out=[]")[0])
out4=[]
def D(fname,q,val,exp,note):
    fm=FAM[fname]; out4.append(dict(q=q,capability=fm['key'],output=None,value=val,expect=exp,group='r4_own_is_other',family=fname,note=note,tol=fm['tol'],absolute=fm['absolute']))
ig=lambda n,V_,T: n*R*T/V_
D('osm',"Concentration of the solution: 0.100 M. Concentration of the diluted solution: 0.0200 M. Temperature of the solution: 298 K. i = 1. What is the osmotic pressure of the diluted solution?",20*R*298,'SOLVED','diluted solution asked')
D('osm',"Concentration of the diluted solution: 0.0200 M. Concentration of the solution: 0.100 M. Temperature: 298 K. i = 1. What is the osmotic pressure of the diluted solution?",20*R*298,'SOLVED','diluted solution asked, order 2')
D('osm',"The stock solution is 0.100 M. The solution is 0.0200 M. T = 298 K. i = 1. What is the osmotic pressure of the stock solution?",100*R*298,'SOLVED','stock asked')
D('osm',"Concentration of the solution: 0.100 M. Concentration of the second solution: 0.300 M. Temperature: 298 K. i = 1. What is the osmotic pressure of the second solution?",300*R*298,'SOLVED','second solution asked')
D('blc',"Absorbance of the solution: 0.450. Absorbance of the diluted solution: 0.150. The molar absorptivity is 5000 L/(mol·cm). Path length: 1.00 cm. What is the concentration of the diluted solution?",0.15/5000*1000,'SOLVED','diluted absorbance')
D('blc',"Absorbance of the sample: 0.450. Absorbance of the second sample: 0.150. The molar absorptivity is 5000 L/(mol·cm). Path length: 1.00 cm. What is the concentration of the second sample?",0.15/5000*1000,'SOLVED','second sample absorbance')
D('bla',"Concentration of the solution: 2.00e-4 M. Concentration of the diluted solution: 5.00e-5 M. The molar absorptivity is 5000 L/(mol·cm). Path length: 1.00 cm. What is the absorbance of the diluted solution?",5000*1*5e-5,'SOLVED','diluted conc')
D('wa',"Concentration of the acid: 1.00 M. Concentration of the diluted acid: 0.100 M. Ka of the acid: 1.8e-5. What is the pH of the diluted acid?",weak_ph(1.8e-5,0.1),'SOLVED','diluted acid')
D('wa',"Concentration of the stock acid: 1.00 M. Concentration of the acid: 0.100 M. Ka of the acid: 1.8e-5. What is the pH of the stock acid?",weak_ph(1.8e-5,1.0),'SOLVED','stock acid asked')
D('wa',"Concentration of the acid: 0.100 M. Concentration of the second acid: 0.500 M. Ka of the second acid: 6.3e-5. Ka of the acid: 1.8e-5. What is the pH of the second acid?",weak_ph(6.3e-5,0.5),'SOLVED','second acid')
D('ig_P',"Temperature of the gas in the first flask: 300 K. Temperature of the gas in the second flask: 350 K. Amount of the gas in the second flask: 2.00 mol. Volume of the second flask: 10.0 L. What is the pressure of the gas in the second flask?",ig(2,.01,350),'SOLVED','second flask')
D('ig_P',"Temperature of the gas: 300 K. Temperature of the second gas: 350 K. Amount of the second gas: 2.00 mol. Volume of the second gas: 10.0 L. What is the pressure of the second gas?",ig(2,.01,350),'SOLVED','second gas')
D('ig_P',"Temperature of the gas: 300 K. Temperature of the gas after heating: 450 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. What is the pressure of the gas after heating?",ig(2,.01,450),'SOLVED','after heating')
D('ig_P',"Temperature of the gas before heating: 300 K. Temperature of the gas: 450 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. What is the pressure of the gas before heating?",ig(2,.01,300),'SOLVED','before heating asked')
D('ig_V',"Pressure of the gas: 1.50 atm. Pressure of the compressed gas: 3.00 atm. Amount of the gas: 2.00 mol. Temperature of the gas: 300 K. What is the volume of the compressed gas?",ig(2,1,300)/(3*ATM),'SOLVED','compressed gas')
D('heat',"Mass of the water: 250 g. Mass of the water in the second beaker: 100 g. Specific heat of the water: 4.184 J/(g·°C). Initial temperature of the water: 20.0 °C. Final temperature of the water: 45.0 °C. How much heat is absorbed by the water in the second beaker?",100*4.184*25,'SOLVED','second beaker water')
D('heat',"Mass of the water: 250 g. Mass of the cold water: 100 g. Specific heat of the water: 4.184 J/(g·°C). Initial temperature of the cold water: 20.0 °C. Final temperature of the cold water: 45.0 °C. How much heat is absorbed by the cold water?",100*4.184*25,'SOLVED','cold water')
D('heat',"Mass of the metal: 50.0 g. Mass of the water: 250 g. Specific heat of the water: 4.184 J/(g·°C). Initial temperature of the water: 20.0 °C. Final temperature of the water: 45.0 °C. How much heat is absorbed by the water?",250*4.184*25,'SOLVED','metal mass first')
D('phE',"Wavelength of the photon: 500 nm. Wavelength of the second photon: 650 nm. What is the energy of the second photon?",H*C/650e-9,'SOLVED','second photon')
D('phE',"Wavelength of the first photon: 500 nm. Wavelength of the photon: 650 nm. What is the energy of the first photon?",H*C/500e-9,'SOLVED','first photon asked')
D('phL',"Energy of the photon: 3.00e-19 J. Energy of the emitted photon: 4.50e-19 J. What is the wavelength of the emitted photon?",H*C/4.5e-19,'SOLVED','emitted photon')
D('dg',"Standard potential of the cell: 1.10 V. Standard potential of the second cell: 0.460 V. Electrons transferred: 2. What is ΔG° of the second cell?",-2*F*0.46,'SOLVED','second cell')
D('hl',"Rate constant of the reaction: 0.0250 s^-1. Rate constant of the catalysed reaction: 0.100 s^-1. What is the half-life of the catalysed first-order reaction?",math.log(2)/0.1,'SOLVED','catalysed asked')
D('hl',"Rate constant of the reaction at 300 K: 0.0250 s^-1. Rate constant of the reaction at 350 K: 0.100 s^-1. What is the half-life of the first-order reaction at 350 K?",math.log(2)/0.1,'SOLVED','T-qualified k')
D('fpd',"Molality of the solution: 0.500 mol/kg. Molality of the second solution: 0.200 mol/kg. The cryoscopic constant of water is 1.86 K·kg/mol. i = 1. What is the freezing-point depression of the second solution in water?",1.86*0.2,'SOLVED','second solution molality')
D('dilc',"Initial concentration of the solution: 2.00 M. Initial volume of the solution: 50.0 mL. Final volume of the solution: 250 mL. Initial concentration of the standard: 1.00 M. What is the final concentration of the solution?",2000*50/250,'SOLVED','standard c1 after')
D('comb',"A gas occupies 2.00 L at 1.00 atm and 300 K. A second gas occupies 5.00 L. What is the volume of the first gas at 2.00 atm and 400 K?",ATM*0.002*400/(300*2*ATM),'SOLVED','second gas volume')
D('comb',"A gas occupies 5.00 L at 1.00 atm and 300 K. A second gas occupies 2.00 L at 1.00 atm and 300 K. What is the volume of the second gas at 2.00 atm and 400 K?",ATM*0.002*400/(300*2*ATM),'SOLVED','second gas asked')
D('boyle',"The first gas occupies 4.00 L at 1.00 atm. The second gas occupies 6.00 L at 1.00 atm. What is the volume of the second gas at 2.50 atm at constant temperature?",ATM*0.006/(2.5*ATM),'SOLVED','second gas boyle')
M={'ideal_gas_pressure':'P','ideal_gas_volume':'V','ideal_gas_moles':'n','ideal_gas_temperature':'T','combined_gas_final_volume':'V2','boyle_final_volume':'V2','charles_final_volume':'V2','gay_lussac_final_pressure':'P2','calorimetry_heat':'q','osmotic_pressure':'Pi','freezing_point_depression':'dT','boiling_point_elevation':'dT','ph_weak_acid':'pH','dilution_final_concentration':'c2','dilution_volume':'V1','beer_lambert_concentration':'c','beer_lambert_absorbance':'A','first_order_half_life':'t_half','delta_g_from_cell_potential':'dG','photon_energy':'E','photon_wavelength':'lam'}
for r in out4: r['output']=M[r['capability']]
with open(os.environ['BLIND_OWNERS_RAW'],'a') as f:
    for r in out4: f.write(json.dumps(r,ensure_ascii=False)+'\n')
print(len(out4))
