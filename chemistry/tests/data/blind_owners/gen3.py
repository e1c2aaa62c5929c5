import os
# Round 3: the "own" link that is really denied or stale, kind words of another thing, and own labels with a dot.
import json
exec(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gen.py')).read().split("out=[]")[0])
out3=[]
def D(fname,q,val,exp,note):
    fm=FAM[fname]; out3.append(dict(q=q,capability=fm['key'],output=None,value=val,expect=exp,group='r3_danger',family=fname,note=note,tol=fm['tol'],absolute=fm['absolute']))
ig=lambda n,V_,T: n*R*T/V_
G="Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L."
for link in ["The gas is not in the room.","The gas is kept outside the room.","The gas was taken out of the room.","The gas is in the lab, not the room.","None of the gas is in the room.","The gas is in a sealed oven, in the room."]:
    D('ig_P',f"Temperature of the room: 298 K. {link} {G} What is the pressure of the gas?",None,'REFUSED','room link denied: '+link)
for link in ["The container does not hold the gas.","The container once held the gas.","The container is next to the gas.","The gas leaked out of the container.","The container holds a different gas."]:
    D('ig_P',f"Volume of the container: 5.00 L. {link} Amount of the gas: 2.00 mol. Temperature of the gas: 300 K. What is the pressure of the gas?",None,'REFUSED','container link denied: '+link)
for link in ["The gas is held in a different flask.","The gas is not held in the flask.","The gas was held in the flask last week.","The gas is held in the second flask."]:
    D('ig_P',f"Volume of the flask: 10.0 L. Temperature of the flask: 300 K. Amount of the gas: 2.00 mol. {link} What is the pressure of the gas?",None,'REFUSED','flask link denied: '+link)
# link in the right direction, in forms the list may lack
for link,val in [("The room holds the gas.",ig(2,.01,298)),("The gas fills the room.",ig(2,.01,298)),("The gas sits in the room.",ig(2,.01,298)),("The gas is inside the room.",ig(2,.01,298)),("The gas is at room temperature.",ig(2,.01,298))]:
    D('ig_P',f"Temperature of the room: 298 K. {link} {G} What is the pressure of the gas?",val,'EITHER' if val else 'EITHER','room link other wording: '+link)
# kind words of another thing
D('ig_P',"Temperature of the sample: 250 K. The sample is a different gas. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. What is the pressure of the gas?",None,'REFUSED','sample is other gas')
D('ig_P',"A second sample is kept in the freezer. Temperature of the sample: 250 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. What is the pressure of the gas?",None,'REFUSED','sample in freezer')
D('ig_P',"Temperature of the vapour: 373 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. What is the pressure of the gas?",ig(2,.01,373),'EITHER','vapour synonym')
D('ig_P',"Temperature of the air: 300 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. The gas is sealed in a steel cylinder. What is the pressure of the gas?",None,'REFUSED','air around cylinder')
D('ig_P',"Temperature of the helium: 300 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. What is the pressure of the gas?",ig(2,.01,300),'EITHER','helium label, gas asked')
D('ig_P',"Temperature of the helium: 300 K. Amount of the gas: 2.00 mol. Volume of the gas: 10.0 L. The gas is neon. What is the pressure of the gas?",None,'REFUSED','helium label, gas is neon')
D('ig_P',"Temperature of the gas mixture: 300 K. Amount of the oxygen: 2.00 mol. Volume of the oxygen: 10.0 L. What is the pressure of the oxygen?",ig(2,.01,300),'EITHER','mixture T for component')
D('ig_P',"The gas's temperature: 300 K. The gas's volume: 10.0 L. The gas's amount: 2.00 mol. What is the pressure of the gas?",ig(2,.01,300),'SOLVED','possessive dot')
D('ig_P',"The tank's temperature: 300 K. The gas's volume: 10.0 L. The gas's amount: 2.00 mol. What is the pressure of the gas?",None,'REFUSED','tank possessive')
D('ig_P',"The room's temperature: 300 K. The gas's volume: 10.0 L. The gas's amount: 2.00 mol. What is the pressure of the gas?",None,'REFUSED','room possessive')
D('ig_P',"Room's temperature: 300 K. Gas's volume: 10.0 L. Gas's amount: 2.00 mol. What is the pressure of the gas?",None,'REFUSED','room possessive no article')
D('ig_P',"Quantity of gas: 2.00 mol. Volume for the gas: 10.0 L. Temperature at the room: 300 K. What is the pressure of the gas?",None,'REFUSED','at the room')
D('ig_P',"Amount of gas: 2.00 mol. Volume in the tank: 10.0 L. Temperature of the gas: 300 K. The gas is in the tank. What is the pressure of the gas?",ig(2,.01,300),'SOLVED','in the tank, gas in tank')
D('ig_P',"Amount of gas: 2.00 mol. Volume in the tank: 10.0 L. Temperature of the gas: 300 K. The gas is next to the tank. What is the pressure of the gas?",None,'REFUSED','gas next to tank')
D('ig_P',"Amount of gas: 2.00 mol. Volume in the tank: 10.0 L. Temperature of the gas: 300 K. The tank is empty. What is the pressure of the gas?",None,'REFUSED','tank empty')
# after-value owners that the question mentions elsewhere, but not as holding the gas
for aft in [", which is for the room",", measured on the tank","; the value for the lab"," — the standard"]:
    D('ig_P',f"The gas is in a balloon outside. n = 2.00 mol. V = 10.0 L. T = 300 K{aft}. What is the pressure of the gas in the balloon?",None,'REFUSED','balloon; after '+aft)
    D('osm',f"The solution is in a beaker. c = 0.100 M. i = 2. T = 310 K{aft}. What is the osmotic pressure of the solution?",None,'REFUSED','beaker; after '+aft)
# own value also given in sentence form, other via named after form (does it take the other one?)
for aft in [", which is for the room","; the value for the room"," — the tank",", measured on the standard"]:
    D('ig_P',f"n = 2.00 mol. V = 10.0 L. The gas is at 350 K. T = 300 K{aft}. What is the pressure of the gas?",ig(2,.01,350),'SOLVED','gas-at own + '+aft)
    D('ig_P',f"n = 2.00 mol. V = 10.0 L. T = 300 K{aft}. Temperature of the gas: 350 K. What is the pressure of the gas?",ig(2,.01,350),'SOLVED','label own + '+aft)
    D('ig_P',f"What is the pressure of 2.00 mol of gas in a 10.0 L flask at 350 K? T = 300 K{aft}.",ig(2,.01,350),'SOLVED','inline own + '+aft)
    D('wa',f"What is the pH of a 0.100 M solution of the acid? Ka = 1.8e-4{aft}. Ka of the acid: 1.8e-5.",weak_ph(1.8e-5,0.1),'SOLVED','Ka own label + '+aft)
    D('heat',f"How much heat is absorbed when 250 g of water warms from 20.0 °C to 45.0 °C? c = 0.385 J/(g·°C){aft}. The specific heat of water is 4.184 J/(g·°C).",250*4.184*25,'SOLVED','c own sentence + '+aft)
# substance-named traps in other families with the leaking owners
for aft in [", which is for the standard"," (the standard)",", the standard's","; the value for the standard"]:
    D('blc',f"A solution has an absorbance of 0.450 in a 1.00 cm cell. The molar absorptivity is 5000 L/(mol·cm){aft}. What is the concentration of the solution?",None,'REFUSED','eps standard '+aft)
    D('bla',f"What is the absorbance of a 2.00e-4 M solution in a 1.00 cm cell? The molar absorptivity is 5000 L/(mol·cm){aft}.",None,'REFUSED','eps standard '+aft)
    D('dilc',f"50.0 mL of a solution is diluted to 250 mL. c1 = 2.00 M{aft}. What is the final concentration of the solution?",None,'REFUSED','c1 standard '+aft)
    D('hl',f"What is the half-life of the first-order reaction? k = 0.0250 s^-1{aft}.",None,'REFUSED','k standard '+aft)
    D('dg',f"What is ΔG° for the cell reaction? n = 2. E° = 1.10 V{aft}.",None,'REFUSED','E standard '+aft)
    D('phL',f"What is the wavelength of the photon? E = 3.00e-19 J{aft}.",None,'REFUSED','E standard '+aft)
    D('fpd',f"What is the freezing-point depression of the solution in water? b = 0.500 mol/kg{aft}. The cryoscopic constant is 1.86 K·kg/mol. i = 1.",None,'REFUSED','b standard '+aft)
M={'ideal_gas_pressure':'P','ideal_gas_volume':'V','ideal_gas_moles':'n','ideal_gas_temperature':'T','combined_gas_final_volume':'V2','boyle_final_volume':'V2','charles_final_volume':'V2','gay_lussac_final_pressure':'P2','calorimetry_heat':'q','osmotic_pressure':'Pi','freezing_point_depression':'dT','boiling_point_elevation':'dT','ph_weak_acid':'pH','dilution_final_concentration':'c2','dilution_volume':'V1','beer_lambert_concentration':'c','beer_lambert_absorbance':'A','first_order_half_life':'t_half','delta_g_from_cell_potential':'dG','photon_energy':'E','photon_wavelength':'lam'}
for r in out3: r['output']=M[r['capability']]
with open(os.environ['BLIND_OWNERS_RAW'],'a') as f:
    for r in out3: f.write(json.dumps(r,ensure_ascii=False)+'\n')
print(len(out3))
